#pragma once

#include <array>
#include <functional>

#include "engine/core/Random.h"
#include "playtest/harness/Playtest.h"

/// A small child let loose on the screen: taps anywhere and on whatever can be touched, drags, holds, slaps with a
/// whole hand, mashes, presses the back key, wanders off and leaves the app, on a device that now and then stalls.
/// It draws from its own stream, so the same seed gives the same child.
class Monkey {
public:
    Monkey(Playtest& playtest, uint64_t seed);

    /// Makes gestures for about so many simulated seconds, or until `isOver` holds after one; the last one may run
    /// over. Every finger is up afterwards.
    void Play(double seconds, const std::function<bool()>& isOver);

private:
    /// Extra fingers besides the playtest's own.
    static constexpr int HAND_SIZE = 4;

    void Gesture();
    void TapAnywhere();
    void TapSomethingTouchable();
    void Drag();
    void Hold();
    void Slap();
    void Mash();
    void Pinch();
    void TapWithinOneFrame();
    void PressBack();
    void LookAway();
    void LeaveTheApp();
    void Stall();

    /// A point on the screen, often near something that can be touched.
    Vec2 Somewhere();
    /// A touch target or button that is active and on the screen, in screen units; none when there is nothing.
    std::optional<Vec2> Touchable();
    Vec2 Near(Vec2 at, float spread);
    void LiftAll();

    Playtest& _playtest;
    RandomSource _random;
    std::array<Finger, HAND_SIZE> _hand;
};
