/*
 * Tracks the enabled cameras and converts between world and screen. The last entry in the list is
 * the main camera, so disabling it hands over to the one enabled before. `View` is worked out
 * afresh from the fields and the object at each call, and both point conversions go through
 * `WorldTo`.
 */
#include "engine/graphics/Camera.h"

namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

Affine CameraView::WorldTo(Vec2 pictureSize) const {
    // A view of 20 by 10 units on a picture of 200 by 100 is scaled by 10, with the camera's
    // position landing at (100, 50).
    return Affine::From(pictureSize / 2.f, 0, pictureSize / size) * cameraToWorld.Inverse();
}

Vec2 CameraView::WorldToScreen(Vec2 worldPoint) const {
    return screenArea.min + WorldTo(screenArea.Size()).Point(worldPoint);
}

Vec2 CameraView::ScreenToWorld(Vec2 screenPoint) const {
    return WorldTo(screenArea.Size()).Inverse().Point(screenPoint - screenArea.min);
}

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? Ref<Camera>() : enabledCameras.back();
}

CameraView Camera::MainView() {
    if (const Ref<Camera> camera = Main()) return camera->View();
    const Vec2 design{Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT};
    // The design height is kept and the width follows the screen's shape, so a wider screen shows
    // more on both sides.
    const Vec2 size{design.y * Screen::Size().x / Screen::Size().y, design.y};
    return {Affine::From(design / 2.f), size, {{0, 0}, Screen::Size()}, Color::BLACK};
}

CameraView Camera::View() const {
    const Vec2 size = viewport.Size() * Screen::Size();
    const float height = 2 * orthographicSize;
    return {Affine::From(object->Position(), object->Rotation()),
            {height * size.x / size.y, height},
            Rect::FromCorner(viewport.min * Screen::Size(), size),
            backgroundColor};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    return {Vec3(ScreenToWorld(screenPoint), object->Z()), {0, 0, 1}};
}

float Camera::Aspect() const {
    const Vec2 size = View().screenArea.Size();
    return size.x / size.y;
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, Ref(this));
}

std::string Camera::CheckFields() const {
    // A viewport without height would make `View` divide by zero.
    return orthographicSize > 0 && !viewport.IsEmpty() ? "" : "a camera needs a size and a viewport above 0";
}
