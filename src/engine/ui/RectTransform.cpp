/*
 * Works out an object's rectangle on demand from optional authored values, the parent's rectangle
 * and the native size of the object's components. Setters of size, pivot and anchors go through
 * `Reshape`, because each can shift the points from which children are measured. The position
 * itself stays in the object's transform, and anchored positions are converted to and from it.
 */
#include "engine/ui/RectTransform.h"

Ref<RectTransform> RectTransform::Of(Ref<SceneObject> object) {
    const Ref<RectTransform> own = object->GetComponent<RectTransform>();
    return own ? own : object->AddComponent<RectTransform>();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return Rect::FromCorner(-Pivot() * size, size);
}

void RectTransform::SetLocalRect(const Rect& rect) {
    Reshape([&] {
        // Only the excess over the anchors' span is stored: 380 units across a span of 400 become
        // -20.
        _size = rect.Size() - AnchorSpan();
        // The pivot is where the local origin falls: a rectangle from -30 to 70 gives 0.3. An
        // empty one would divide by zero, so the pivot is kept.
        if (!rect.IsEmpty()) _pivot = -rect.min / rect.Size();
    });
}

bool RectTransform::Contains(Vec2 point, Vec2 padding) const {
    // A scale of zero leaves no inverse with which to bring the point into local units.
    if (object->LocalToWorld().Determinant() == 0) return false;
    return LocalRect().Expanded(padding).Contains(object->InverseTransformPoint(point));
}

Vec2 RectTransform::Size() const {
    // Anchors that differ on either axis rule out the native size on both.
    if (_anchorMin != _anchorMax) return AnchorSpan() + _size.value_or(Vec2(0));
    return _size ? *_size : NativeRect().Size();
}

void RectTransform::SetSize(Vec2 size) {
    Reshape([&] { _size = size - AnchorSpan(); });
}

Vec2 RectTransform::Pivot() const {
    if (_pivot) return *_pivot;
    const Rect native = NativeRect();
    return native.IsEmpty() ? Vec2(0.5f) : -native.min / native.Size();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Reshape([&] { _pivot = pivot; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

Vec2 RectTransform::AnchoredPosition() const {
    return _anchoredPosition ? *_anchoredPosition : object->LocalPosition() - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // From here on the transform holds the position, and a leftover authored value would hide
    // later moves from `AnchoredPosition`.
    _anchoredPosition.reset();
    object->SetLocalPosition(AnchorPoint() + position);
}

void RectTransform::Awake() {
    if (_anchoredPosition) SetAnchoredPosition(*_anchoredPosition);
}

std::string RectTransform::CheckFields() const {
    return _anchorMin == _anchorMax || _anchoredPosition ? "" : "expected an anchoredPosition, as it stretches";
}

Rect RectTransform::NativeRect() const {
    for (const auto& component : object->OwnedComponents()) {
        const auto* sized = dynamic_cast<const NativelySized*>(component.get());
        if (const Rect rect = sized ? sized->NativeRect() : Rect{}; !rect.IsEmpty()) return rect;
    }
    return {};
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = object->Parent();
    const Ref<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorSpan() const {
    return ParentRect().Size() * (_anchorMax - _anchorMin);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the place between the anchors: in a parent from 0 to 400, anchors 0.25 and
    // 0.75 with pivot 0.5 give 200.
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, Pivot());
}

void RectTransform::Reshape(const std::function<void()>& change) {
    std::vector<std::pair<Ref<RectTransform>, Vec2>> anchors;
    for (const Ref<RectTransform>& below : object->GetComponentsInChildren<RectTransform>(true)) {
        // Measured before the change, since the old anchor points can't be recovered after it.
        if (below.Get() != this) anchors.emplace_back(below, below->AnchorPoint());
    }
    change();
    for (const auto& [below, anchor] : anchors) below->object->MoveLocalBy(below->AnchorPoint() - anchor);
}
