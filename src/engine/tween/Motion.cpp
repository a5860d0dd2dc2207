/*
 * Moves one value from its start to its end through a getter and a setter. `Timeline` decides when
 * and how far; `Show` turns that share into a value.
 */
#include "engine/tween/Motion.h"

#include "engine/tween/Tweens.h"

Tween Motion::Start(Owner target, Getter get, Setter set, Vec4 end, TweenShape shape) {
    return Tween(Tweens::Add(std::make_unique<Motion>(target, std::move(get), std::move(set), end, std::move(shape))));
}

Motion::Motion(Owner target, Getter get, Setter set, Vec4 end, TweenShape shape)
    : Timeline(target), _get(std::move(get)), _set(std::move(set)), _shape(std::move(shape)), _end(end) {}

void Motion::StartFrom(Vec4 value) {
    _start = value;
    _hasStart = true;
    _set(value);
}

void Motion::Show(float share, int pass, bool) {
    // Read once and kept through rewinds, so every run begins at the same value.
    if (!std::exchange(_hasStart, true)) _start = _get();
    const Vec4 end = isRelative ? _start + _end : _end;
    Vec4 value = _shape ? _shape({_start, end, static_cast<float>(duration)}, share) : Lerp(_start, end, share);
    // From 10 to 15, pass 2 begins at 10 + 5 * 2 = 20.
    if (loopType == LoopType::Incremental) value += (end - _start) * static_cast<float>(pass);
    _set(value);
}

void Motion::ShowStart() {
    if (_hasStart) _set(_start);
}
