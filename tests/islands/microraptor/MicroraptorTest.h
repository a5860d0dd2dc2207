#pragma once

#include "engine/core/Time.h"
#include "islands/microraptor/MicroraptorGameManager.h"
#include "islands/microraptor/flapping/MicroraptorGame1.h"
#include "islands/microraptor/flapping/MicroraptorGame1_micro.h"
#include "islands/microraptor/lanes/MicroraptorGame2.h"
#include "playtest/fixture/IslandTest.h"

/// The Microraptor island as it ships, with a way to each of its games.
class MicroraptorTest : public IslandTest {
protected:
    MicroraptorTest() { OpenIsland("Microraptor"); }

    /// Activated and sliding in; its play has begun.
    Ref<Tovan::Dino::Microraptor::MicroraptorGame1> EnterFlapping() {
        Reach(1);
        return StageAs<Tovan::Dino::Microraptor::MicroraptorGame1>(1);
    }
    Ref<Tovan::Dino::Microraptor::MicroraptorGame2> EnterLanes() {
        Reach(2);
        return StageAs<Tovan::Dino::Microraptor::MicroraptorGame2>(2);
    }

    /// Waits for a trace line and gives the game time that had passed since `since`.
    double SecondsUntil(std::string_view text, double since, double limit = 20) {
        EXPECT_TRUE(WaitForTrace(std::string(text), limit)) << text;
        return Time::Now() - since;
    }
};
