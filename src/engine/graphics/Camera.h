#pragma once

#include "engine/core/Ray.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Component.h"

/// What a camera shows, and where on the screen.
struct CameraView {
    /// From the camera's own space, whose origin is the middle of the view.
    Affine cameraToWorld;
    /// In world units.
    Vec2 size;
    /// In screen units.
    Rect screenArea;
    Color backgroundColor;

    /// From the world to a picture of the view that has this size, with its origin at the bottom left.
    Affine WorldTo(Vec2 pictureSize) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Rect WorldBounds() const { return cameraToWorld.Bounds(Rect::FromCenter({0, 0}, size)); }
};

/// Shows the world around its object's position; the object's scale does not count.
class Camera : public Component {
public:
    /// Half the height of the view, in world units. The width follows from the viewport's shape.
    float orthographicSize = Screen::DESIGN_HEIGHT / 2.f;
    /// The part of the screen that it draws on, from (0, 0) to (1, 1).
    Rect viewport{{0, 0}, {1, 1}};
    Color backgroundColor = Color::BLACK;

    /// The camera that draws: the one enabled last. Empty when the scene has none.
    static Ref<Camera> Main();
    /// The main camera's view; without one, the design screen with its bottom left at the origin.
    static CameraView MainView();

    CameraView View() const;
    float Aspect() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return View().ScreenToWorld(screenPoint); }
    Vec2 WorldToScreen(Vec2 worldPoint) const { return View().WorldToScreen(worldPoint); }
    /// From the camera's depth (its object's z) into the scene, along +z, through the world point under a screen
    /// point: meshes in view lie at a greater z than the camera's.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string CheckFields() const override;

    COMPONENT(Camera, orthographicSize, viewport, backgroundColor)
};
