#pragma once

// All that game code needs for tweens:
//
//     Animate(door).LocalY(300).Over(1, Ease::OutBack).OnComplete(this, &Gate::Opened);
//     Animate(picture).Alpha(0).Over(0.5f).Loops(Tween::FOREVER, LoopType::Yoyo).Id("blink");
//     Tweens::Kill("blink");

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Movement.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace detail {

inline Vec4 Packed(float value) {
    return Vec4(value);
}
inline Vec4 Packed(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 Packed(Vec3 value) {
    return {value, 0};
}
inline Vec4 Packed(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class Value>
Value Unpacked(Vec4 packed) {
    if constexpr (std::is_same_v<Value, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else if constexpr (std::is_same_v<Value, Vec2>) {
        return {packed.x, packed.y};
    } else if constexpr (std::is_same_v<Value, Vec3>) {
        return {packed.x, packed.y, packed.z};
    } else {
        return packed.x;
    }
}

}  // namespace detail

/// Tweens any float, `Vec2` or `Color` of the target. `get` and `set` are methods, or functions that take the target.
template <class T, class Get, class Set, class Value>
Tween AnimateProperty(Ref<T> target, Get get, Set set, Value to, TweenShape shape = {}) {
    T* subject = &*target;  // the motion never outlives it
    return Motion::Start(
        target, [=] { return detail::Packed(static_cast<Value>(std::invoke(get, *subject))); },
        [=](Vec4 value) { std::invoke(set, *subject, detail::Unpacked<Value>(value)); }, detail::Packed(to),
        std::move(shape));
}

/// Hands a number on its way from `from` to `to` to a function, for as long as the owner lives.
inline Tween AnimateValue(Owner owner, float from, float to, std::function<void(float)> set) {
    return Motion::Start(
        owner, [from] { return Vec4(from); }, [set = std::move(set)](Vec4 value) { set(value.x); }, Vec4(to));
}

/// The tweens of a component: of its object's place, and of whichever of these properties it has.
template <class T>
class ComponentMovement : public Movement {
public:
    explicit ComponentMovement(Ref<T> component) : Movement(component->object), _component(component) {}

    Tween Alpha(float to) const { return AnimateProperty(_component, &T::Alpha, &T::SetAlpha, to); }
    Tween Tint(Color to) const { return AnimateProperty(_component, &T::GetColor, &T::SetColor, to); }
    Tween Fill(float to) const { return AnimateProperty(_component, &T::FillAmount, &T::SetFillAmount, to); }
    Tween Size(Vec2 to) const { return AnimateProperty(_component, &T::Size, &T::SetSize, to); }
    Tween Value(float to) const { return AnimateProperty(_component, &T::Value, &T::SetValue, to); }
    Tween AnchoredPosition(Vec2 to) const {
        return AnimateProperty(_component, &T::AnchoredPosition, &T::SetAnchoredPosition, to);
    }

private:
    Ref<T> _component;
};

/// Begins a tween of a scene object or a component.
template <class T>
auto Animate(Ref<T> target) {
    if constexpr (std::is_base_of_v<Transform, T>) {
        return Movement(target);
    } else {
        return ComponentMovement<T>(target);
    }
}

template <class T>
auto Animate(T* target) {
    return Animate(Ref<T>(target));
}
