#pragma once

#include "foundation/camera/CameraController.h"

/// Chooses the shape of its scene's picture. The main camera needs a `CameraController`.
class CameraAspectSetter : public Component {
public:
    CameraController::ECameraAspectRatio aspectRatio = CameraController::ECameraAspectRatio::DeviceRatio;

private:
    void Start() override;

    COMPONENT(CameraAspectSetter, aspectRatio)
};
