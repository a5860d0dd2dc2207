#include "engine/ui/Ui.h"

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
    Ref<Graphic> front;
    for (const Ref<Graphic>& graphic : UiSystem::Get().graphics) {
        if (graphic->TakesPressAt(point) && (!front || DrawOrder::IsInFront(*graphic, *front))) front = graphic;
    }
    return front ? front->object : nullptr;
}
