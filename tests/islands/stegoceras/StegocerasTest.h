#pragma once

#include "engine/core/Time.h"
#include "islands/stegoceras/StegocerasGameManager.h"
#include "islands/stegoceras/duel/StegocerasGame2.h"
#include "islands/stegoceras/wall/StegocerasGame1.h"
#include "playtest/fixture/IslandTest.h"

/// The Stegoceras island as it ships, with a way to each of its games.
class StegocerasTest : public IslandTest {
protected:
    StegocerasTest() { OpenIsland("Stegoceras"); }

    /// Activated and sliding in; its play has begun.
    Ref<Tovan::Dino::Stegoceras::StegocerasGame1> EnterWall() {
        Reach(1);
        return StageAs<Tovan::Dino::Stegoceras::StegocerasGame1>(1);
    }
    Ref<Tovan::Dino::Stegoceras::StegocerasGame2> EnterDuel() {
        Reach(2);
        return StageAs<Tovan::Dino::Stegoceras::StegocerasGame2>(2);
    }

    /// Waits for a trace line and gives the game time that had passed since `since`.
    double SecondsUntil(std::string_view text, double since, double limit = 30) {
        EXPECT_TRUE(WaitForTrace(std::string(text), limit)) << text;
        return Time::Now() - since;
    }
};
