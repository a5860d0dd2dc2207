/*
 * Plays at random, one weighted gesture after another, until the time is up, the app wants to quit
 * or the caller says stop. Gestures use the playtest's own finger, joined by the extra fingers of
 * the hand for slaps and pinches, and find their targets by looking through the live world. Every
 * choice comes from the one random stream, so adding, removing or reordering a draw changes all
 * that follows for a given seed. Each gesture leaves all fingers up, which the next one counts on.
 */
#include "playtest/harness/Monkey.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"

namespace {

// All in simulated seconds, and positions in screen units.

/// How wide a hand is.
constexpr float HAND_SPREAD = 90;
/// Longer waits are rare, but a child does wander off for ten minutes.
constexpr float SHORT_LOOK_AWAY = 8;
constexpr float LONG_LOOK_AWAY = 600;
constexpr float LONGEST_STALL = 2;

}  // namespace

Monkey::Monkey(Playtest& playtest, uint64_t seed)
    : _playtest(playtest),
      _random(seed),
      _hand{Finger(playtest, 1), Finger(playtest, 2), Finger(playtest, 3), Finger(playtest, 4)} {}

void Monkey::Play(double seconds, const std::function<bool()>& isOver) {
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end && !Platform::Get().wantsToQuit && !isOver()) Gesture();
    LiftAll();
}

void Monkey::Gesture() {
    struct Choice {
        float weight;
        void (Monkey::*gesture)();
    };
    // The weights are relative and need not add up to 100, though they do now.
    static constexpr Choice CHOICES[] = {
        {30, &Monkey::TapSomethingTouchable},
        {14, &Monkey::TapAnywhere},
        {14, &Monkey::Drag},
        {6, &Monkey::Hold},
        {6, &Monkey::Slap},
        {6, &Monkey::Mash},
        {4, &Monkey::Pinch},
        {4, &Monkey::TapWithinOneFrame},
        {3, &Monkey::PressBack},
        {6, &Monkey::LookAway},
        {2, &Monkey::LeaveTheApp},
        {5, &Monkey::Stall},
    };
    float total = 0;
    for (const Choice& choice : CHOICES) total += choice.weight;
    float draw = _random.Range(0.f, total);
    for (const Choice& choice : CHOICES) {
        // Walks down the table until the draw is used up. A draw of 35 leaves 5 after the first
        // entry and -9 after the second, so TapAnywhere is made.
        draw -= choice.weight;
        if (draw <= 0) return (this->*choice.gesture)();
    }
}

void Monkey::TapAnywhere() {
    _playtest.finger.Tap(Somewhere());
    _playtest.Wait(_random.Range(0.05f, 0.6f));
}

void Monkey::TapSomethingTouchable() {
    if (const auto target = Touchable()) {
        _playtest.finger.Tap(Near(*target, 15));
        _playtest.Wait(_random.Range(0.05f, 0.8f));
    } else {
        TapAnywhere();
    }
}

void Monkey::Drag() {
    Finger& finger = _playtest.finger;
    finger.Down(Somewhere());
    // One to three legs without lifting, as the upper end of a whole-number range is left out.
    for (int leg = _random.Range(1, 4); leg > 0; --leg) finger.MoveTo(Somewhere(), _random.Range(0.05f, 1.5f));
    if (_random.Chance(0.3f)) _playtest.Wait(_random.Range(0.1f, 2.f));
    finger.Up();
}

void Monkey::Hold() {
    Finger& finger = _playtest.finger;
    finger.Down(Somewhere());
    const int wobbles = _random.Range(0, 6);
    // Each wobble starts from where the last one ended, so the finger may drift further than 12
    // units in all.
    for (int i = 0; i < wobbles; ++i) finger.MoveTo(Near(finger.Position(), 12), _random.Range(0.2f, 1.f));
    _playtest.Wait(_random.Range(0.5f, 6.f));
    finger.Up();
}

void Monkey::Slap() {
    const Vec2 palm = Somewhere();
    // Two to four fingers of the hand, besides the playtest's own.
    const int fingers = _random.Range(2, HAND_SIZE + 1);
    _playtest.finger.Land(Near(palm, HAND_SPREAD));
    for (int i = 0; i < fingers; ++i) {
        _hand[i].Land(Near(palm, HAND_SPREAD));
        // A hand lands over a frame or two, not in one instant.
        if (_random.Chance(0.4f)) _playtest.Step();
    }
    _playtest.Step();
    if (_random.Chance(0.5f)) {
        // One offset for the whole hand, up to 180 units long, shared out evenly over the frames.
        // With (90, 0) and 10 frames, each finger slides 9 units to the right per frame.
        const Vec2 smear = Near(Vec2(0), HAND_SPREAD * 2);
        for (int frame = 0, frames = _random.Range(2, 20); frame < frames; ++frame) {
            _playtest.finger.Slide(_playtest.finger.Position() + smear / float(frames));
            for (int i = 0; i < fingers; ++i) _hand[i].Slide(_hand[i].Position() + smear / float(frames));
            _playtest.Step();
        }
    }
    _playtest.Wait(_random.Range(0.05f, 1.f));
    // Fingers come off one by one, in no particular order.
    for (int i = fingers - 1; i >= 0; --i) {
        // The same finger may be drawn twice, and lifting it again does nothing. LiftAll takes
        // care of those that were never drawn.
        _hand[_random.Range(0, fingers)].Lift();
        if (_random.Chance(0.5f)) _playtest.Step();
    }
    LiftAll();
    _playtest.Step();
}

void Monkey::Mash() {
    // The argument of value_or is worked out even when there is a target, so Somewhere takes its
    // draws from the stream either way.
    const Vec2 spot = _random.Chance(0.7f) ? Touchable().value_or(Somewhere()) : Somewhere();
    for (int taps = _random.Range(4, 16); taps > 0; --taps) {
        _playtest.finger.Tap(Near(spot, 20));
        _playtest.Wait(_random.Range(0.f, 0.1f));
    }
}

void Monkey::Pinch() {
    Finger& first = _playtest.finger;
    Finger& second = _hand[0];
    first.Land(Somewhere());
    second.Land(Somewhere());
    _playtest.Step();
    const Vec2 firstEnd = Somewhere(), secondEnd = Somewhere();
    // Read back from the fingers, because landing clamps the position to the screen.
    const Vec2 firstStart = first.Position(), secondStart = second.Position();
    const int frames = std::max(1, _playtest.FramesIn(_random.Range(0.1f, 1.5f)));
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = float(frame) / float(frames);
        first.Slide(Lerp(firstStart, firstEnd, share));
        second.Slide(Lerp(secondStart, secondEnd, share));
        _playtest.Step();
    }
    // Either finger may leave first.
    (_random.Chance(0.5f) ? first : second).Lift();
    // A frame with one finger still down, so the game sees the pinch break up in two steps.
    _playtest.Step();
    LiftAll();
    _playtest.Step();
}

void Monkey::TapWithinOneFrame() {
    _playtest.finger.Land(Touchable().value_or(Somewhere()));
    // Down and up are both queued before the frame runs, so the game gets them together.
    _playtest.finger.Lift();
    _playtest.Step();
}

void Monkey::PressBack() {
    _playtest.PressBack();
    if (_random.Chance(0.3f)) _playtest.PressBack();
    _playtest.Wait(_random.Range(0.1f, 1.f));
}

void Monkey::LookAway() {
    const bool isLong = _random.Chance(0.05f);
    // A long look only raises the upper limit; the wait may still turn out short.
    _playtest.Wait(_random.Range(0.5f, isLong ? LONG_LOOK_AWAY : SHORT_LOOK_AWAY));
}

void Monkey::LeaveTheApp() {
    const bool isLong = _random.Chance(0.2f);
    _playtest.VisitBackground(_random.Range(0.5f, isLong ? LONG_LOOK_AWAY : SHORT_LOOK_AWAY));
}

void Monkey::Stall() {
    // Sometimes in the middle of a gesture.
    const bool isTouching = _random.Chance(0.4f);
    if (isTouching) _playtest.finger.Down(Somewhere());
    _playtest.Stall(_random.Range(0.05f, LONGEST_STALL));
    if (isTouching) _playtest.finger.MoveTo(Somewhere(), _random.Range(0.f, 0.5f));
    // Also runs when nothing was touched; then it sends no event and just plays one frame after
    // the stall.
    _playtest.finger.Up();
}

Vec2 Monkey::Somewhere() {
    if (_random.Chance(0.3f)) {
        // When nothing can be touched, this falls through to a point anywhere. A point near a
        // target may lie off the screen, and the finger then clamps it.
        if (const auto target = Touchable()) return Near(*target, 60);
    }
    // Braces evaluate from left to right, so x is drawn before y with every compiler.
    return {_random.Range(0.f, Screen::Size().x), _random.Range(0.f, Screen::Size().y)};
}

std::optional<Vec2> Monkey::Touchable() {
    std::vector<Ref<SceneObject>> targets;
    for (const auto& collider : World::FindComponents<Collider>()) {
        if (collider->IsActiveAndEnabled()) targets.push_back(collider->object);
    }
    // An object with both a collider and a control is listed twice, and so is twice as likely to
    // be picked.
    for (const auto& control : World::FindComponents<Selectable>()) {
        if (control->IsActiveAndEnabled()) targets.push_back(control->object);
    }
    std::vector<Vec2> onScreen;
    for (const auto& target : targets) {
        const Vec2 at = Playtest::ToScreen(Playtest::MiddleOf(target));
        // Only the middle counts: an object that merely reaches into the screen is left out.
        if (Rect{Vec2(0), Screen::Size()}.Contains(at)) onScreen.push_back(at);
    }
    // Has to come before the draw, which would have no index to choose from.
    if (onScreen.empty()) return std::nullopt;
    return onScreen[_random.Range(0, int(onScreen.size()))];
}

Vec2 Monkey::Near(Vec2 at, float spread) {
    return at + _random.InsideUnitCircle() * spread;
}

void Monkey::LiftAll() {
    // Runs no frame, so the game learns of the lifted fingers with the next step.
    for (Finger& finger : _hand) finger.Lift();
    _playtest.finger.Lift();
}
