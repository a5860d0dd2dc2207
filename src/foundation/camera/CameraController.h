#pragma once

#include "engine/graphics/Camera.h"

/// Slides bars in beside or above the picture of its object's camera until the picture has the wanted shape.
class CameraController : public Component {
public:
    enum class ECameraAspectRatio { DeviceRatio, Aspect_16_9 };

    /// The half height, in world units, that `DeviceCameraSize` refers to.
    static constexpr float ORTHOGONAL_CAMERA_SIZE = 5;

    /// The share of the remaining way that the bars cover per second.
    float letterboxMoveSpeed = 5;
    /// For an editor's frame around the view; the game does not read it.
    Color camBorderColor{1, 0, 0, 1};

    /// The screen's width over its height.
    static float DeviceRatio() { return Screen::Size().x / Screen::Size().y; }
    static Vec2 DeviceCameraSize() { return Vec2(DeviceRatio(), 1) * (2 * ORTHOGONAL_CAMERA_SIZE); }
    /// What the camera sees of the world once the bars are in place.
    Vec2 CameraSize() const { return Vec2(targetRatio, 1) * (2 * cam->orthographicSize); }

    void SetAspectRatio(ECameraAspectRatio aspectRatio);
    /// At once gives the camera the largest viewport of that shape within its first one.
    void CalculateAndSetCameraRatio(float targetAspect);

private:
    void Awake() override;
    void Update() override;

    float targetRatio = 1;
    float ratio = 1;
    Ref<Camera> cam;
    Rect originViewPort;
    /// Where the picture lies between the bars, from (0, 0) at the bottom left to (1, 1).
    Vec2 vectorAnchor{0.5f};

    COMPONENT(CameraController, letterboxMoveSpeed, camBorderColor, vectorAnchor)
};
