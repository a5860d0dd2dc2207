/*
 * Lists itself with the UI system while enabled, and tests presses against the rectangle that it
 * looks up on waking.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiSystem.h"

void Graphic::SetNativeSize() {
    // Without a native size the rectangle stays as it is.
    if (const Rect native = NativeRect(); !native.IsEmpty()) GetRectTransform()->SetSize(native.Size());
}

bool Graphic::TakesPressAt(Vec2 worldPoint) const {
    return raycastTarget && GetRectTransform()->Contains(worldPoint, raycastPadding);
}

void Graphic::Awake() {
    _rect = RectTransform::Of(object);
}

void Graphic::OnEnable() {
    UiSystem::Get().graphics.emplace_back(this);
}

void Graphic::OnDisable() {
    std::erase(UiSystem::Get().graphics, Ref(this));
}
