#include "engine/ui/ScrollRect.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

void ScrollRect::ScrollBy(float units) {
    if (!content) return;
    const Rect view = ViewRect();
    const Rect shown = content->WorldRect();
    // The most that the top can rise: as far as the content's bottom meets the viewport's.
    const float overhang = std::max(0.f, shown.Height() - view.Height());
    const float top = std::clamp(shown.max.y + units, view.max.y, view.max.y + overhang);
    content->object->MoveBy({0, top - shown.max.y});
}

void ScrollRect::ScrollToTop() {
    if (content) ScrollBy(-ScrolledBy());
}

float ScrollRect::ScrolledBy() const {
    return content ? content->WorldRect().max.y - ViewRect().max.y : 0;
}

void ScrollRect::Update() {
    const float notches = Input::MouseScrollWheel();
    if (notches == 0) return;
    const Ref<SceneObject> over = Ui::Raycast(Input::MousePosition());
    // The wheel turned away from the user shows what lies above.
    if (over && over->IsChildOf(object)) ScrollBy(-notches * scrollSensitivity);
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    ScrollBy(pointer.worldPosition.y - _dragFrom);
    _dragFrom = pointer.worldPosition.y;
}

Rect ScrollRect::ViewRect() const {
    return (viewport ? viewport : RectTransform::Of(object))->WorldRect();
}
