/*
 * Eases a camera's viewport towards a chosen shape. `SetAspectRatio` only moves the target;
 * `Update` closes the gap frame by frame and resizes from the rectangle saved in `Awake`, so
 * repeated resizing does not add up.
 */
#include "foundation/camera/CameraController.h"

#include "engine/core/Time.h"

namespace {

constexpr float RATIO_16_9 = 16.f / 9.f;

}  // namespace

void CameraController::Awake() {
    ratio = targetRatio = DeviceRatio();
    cam = GetComponent<Camera>();
    originViewPort = cam->viewport;
}

void CameraController::Update() {
    if (ratio == targetRatio) return;
    // The clamp keeps a long frame from overshooting: at speed 5, one of 0.2 seconds or more lands
    // on the target.
    ratio = Lerp(ratio, targetRatio, Clamp01(letterboxMoveSpeed * Time::Delta()));
    CalculateAndSetCameraRatio(ratio);
}

void CameraController::SetAspectRatio(ECameraAspectRatio aspectRatio) {
    targetRatio = aspectRatio == ECameraAspectRatio::Aspect_16_9 ? RATIO_16_9 : DeviceRatio();
}

void CameraController::CalculateAndSetCameraRatio(float targetAspect) {
    // Viewports are measured in screens, so this is the picture's width over its height there.
    const float shape = targetAspect / DeviceRatio();
    const Vec2 room = originViewPort.Size();
    // On a 2:1 screen with a full viewport, 16:9 gives a shape of 0.89 and a size of 0.89 by 1, so
    // the bars stand at the sides.
    const Vec2 size = glm::min(room, Vec2(room.y * shape, room.x / shape));
    cam->viewport = Rect::FromCorner(originViewPort.min + (room - size) * vectorAnchor, size);
}
