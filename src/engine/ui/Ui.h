#pragma once

#include "engine/scene/Component.h"

/// Tells presses on the UI from presses on the world.
class Ui {
public:
    /// Whether the primary pointer, or else the mouse, was over a graphic that takes raycasts as this frame
    /// began. A press that has just closed a popup therefore still counts as a press on the UI.
    static bool IsPointerOver();
    /// The same for a finger or mouse button; see `Touch::fingerId`. The id of no live pointer stands for the
    /// primary one, so code written for the first finger, 0, works with a mouse as well.
    static bool IsPointerOver(int pointerId);

    /// The object of the front-most graphic that takes a press at that place now; empty if there is none.
    static Ref<SceneObject> Raycast(Vec2 screenPoint);
};
