/*
 * Turns gestures into the touch events that the engine's input system would get from a screen.
 * Land, Slide and Lift only queue events; the other gestures are built from them and run frames in
 * between.
 */
#include "playtest/harness/Finger.h"

#include <algorithm>

#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"
#include "playtest/harness/Playtest.h"

namespace {

constexpr double TAP_SECONDS = 0.08;

}  // namespace

void Finger::Down(Vec2 at) {
    Land(at);
    _playtest.Step();
}

void Finger::MoveTo(Vec2 to, double seconds) {
    const Vec2 from = _position;
    // Even a move of no duration takes one frame, and the last step lands exactly on the target.
    const int frames = std::max(1, _playtest.FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Slide(Lerp(from, to, float(frame) / float(frames)));
        _playtest.Step();
    }
}

void Finger::Up() {
    Lift();
    _playtest.Step();
}

void Finger::Tap(Vec2 at) {
    Land(at);
    _playtest.Step(std::max(1, _playtest.FramesIn(TAP_SECONDS)));
    Up();
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    MoveTo(to, seconds);
    Up();
}

void Finger::Land(Vec2 at) {
    // Keeps downs and ups paired. The up is sent before Place, so it carries the old position.
    Lift();
    Place(at);
    _isDown = true;
    InputSystem::Get().Push(InputEvent::FingerDown(_id, Screen::ToWindow(_position)));
}

void Finger::Slide(Vec2 to) {
    Place(to);
    if (_isDown) InputSystem::Get().Push(InputEvent::FingerMove(_id, Screen::ToWindow(_position)));
}

void Finger::Lift() {
    if (std::exchange(_isDown, false)) InputSystem::Get().Push(InputEvent::FingerUp(_id, Screen::ToWindow(_position)));
}

void Finger::Place(Vec2 at) {
    // On a screen 1920 units wide, x stays within 0 and 1919.
    _position = glm::clamp(at, Vec2(0), Screen::Size() - 1.f);
}
