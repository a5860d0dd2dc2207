#pragma once

#include "engine/core/Math.h"

class Playtest;

/// One finger on the touch screen. Positions are screen units from the bottom left; it cannot leave the screen.
class Finger {
public:
    /// Fingers that are down together need different ids.
    Finger(Playtest& playtest, int id) : _playtest(playtest), _id(id) {}

    // These run frames, so the game has seen the gesture when they return.

    void Down(Vec2 at);
    /// In a straight line, at an even speed, for at least one frame.
    void MoveTo(Vec2 to, double seconds = 0);
    void Up();
    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to, double seconds);

    // These run no frame, so that several fingers can act in the same one.

    /// A finger that is still down is lifted first.
    void Land(Vec2 at);
    void Slide(Vec2 to);
    /// Does nothing unless the finger is down.
    void Lift();

    bool IsDown() const { return _isDown; }
    Vec2 Position() const { return _position; }

private:
    void Place(Vec2 at);

    Playtest& _playtest;
    int _id;
    Vec2 _position{0};
    bool _isDown = false;
};
