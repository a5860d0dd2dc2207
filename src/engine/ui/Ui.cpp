/*
 * Tells what part of the UI lies under a pointer or a point. `IsPointerOver` reads what the
 * pointers recorded when they were last moved, while `Raycast` tests the graphics afresh and
 * settles overlaps by the draw order.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

bool Ui::IsPointerOver() {
    const Touch* primary = InputSystem::Get().state.Primary();
    const UiPointer* pointer = UiSystem::Get().Find(primary ? primary->fingerId : Touch::LEFT_MOUSE_ID);
    return pointer && pointer->IsOverUi();
}

bool Ui::IsPointerOver(int pointerId) {
    // All mouse buttons share the place of the left one.
    const UiPointer* pointer = UiSystem::Get().Find(std::max(pointerId, Touch::LEFT_MOUSE_ID));
    return pointer ? pointer->IsOverUi() : IsPointerOver();
}

Ref<SceneObject> Ui::Raycast(Vec2 screenPoint) {
    const Vec2 point = Camera::MainView().ScreenToWorld(screenPoint);
    std::vector<const Drawable*> hits;
    for (const Ref<Graphic>& graphic : UiSystem::Get().graphics) {
        if (graphic->TakesPressAt(point)) hits.push_back(graphic.Get());
    }
    if (hits.empty()) return {};
    // Sorting serves only to choose between overlapping graphics, so a single hit skips it.
    if (hits.size() == 1) return hits.front()->object;

    DrawOrder order;
    const std::vector<Drawable*>& backToFront = order.Sort();
    // Searches from the front: with A, B, C drawn in that order and hits on A and B, it passes C
    // and stops at B.
    const auto front = std::find_first_of(backToFront.rbegin(), backToFront.rend(), hits.begin(), hits.end());
    return front == backToFront.rend() ? nullptr : (*front)->object;
}
