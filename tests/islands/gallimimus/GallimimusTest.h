#pragma once

#include "engine/core/Time.h"
#include "islands/gallimimus/GallimimusGameManager.h"
#include "islands/gallimimus/catching/GallimimusGame1.h"
#include "islands/gallimimus/chase/GallimimusGame2.h"
#include "playtest/fixture/IslandTest.h"

/// The Gallimimus island as it ships, with a way to each of its games.
class GallimimusTest : public IslandTest {
protected:
    GallimimusTest() { OpenIsland("Gallimimus"); }

    /// Activated and sliding in; its play has begun.
    Ref<Tovan::Dino::Gallimimus::GallimimusGame1> EnterCatching() {
        Reach(1);
        start = Time::Now();
        return StageAs<Tovan::Dino::Gallimimus::GallimimusGame1>(1);
    }
    Ref<Tovan::Dino::Gallimimus::GallimimusGame2> EnterChase() {
        Reach(2);
        start = Time::Now();
        return StageAs<Tovan::Dino::Gallimimus::GallimimusGame2>(2);
    }

    /// Seconds of game time since the game began.
    double Since() const { return Time::Now() - start; }
    /// Until that many seconds since the game began.
    void WaitUntilSince(double seconds) { Wait(std::max(seconds - Since(), 0.0)); }

    double start = 0;
};
