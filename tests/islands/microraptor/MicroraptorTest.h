#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/microraptor/MicroraptorGameManager.h"
#include "islands/microraptor/flapping/MicroraptorGame1.h"
#include "islands/microraptor/flapping/MicroraptorGame1_micro.h"
#include "islands/microraptor/lanes/MicroraptorGame2.h"
#include "playtest/fixture/GameTest.h"

/// The Microraptor island, entered by its scene. Each stage is reached by clearing the one before it at once.
class MicroraptorTest : public GameTest {
protected:
    MicroraptorTest() { Open(); }

    void Open() {
        OpenScene("Microraptor");
        manager = World::FindComponent<MicroraptorGameManager>();
    }

    /// Activated and sliding in; its play has begun.
    Ref<Tovan::Dino::Microraptor::MicroraptorGame1> EnterFlapping() {
        manager->OPGameClear();
        Step();
        return manager->inGame01.As<Tovan::Dino::Microraptor::MicroraptorGame1>();
    }
    Ref<Tovan::Dino::Microraptor::MicroraptorGame2> EnterLanes() {
        EnterFlapping()->Clear();
        Step();
        return manager->inGame02.As<Tovan::Dino::Microraptor::MicroraptorGame2>();
    }

    /// Waits for a trace line and gives the game time that had passed since `since`.
    double SecondsUntil(std::string_view text, double since, double limit = 20) {
        EXPECT_TRUE(WaitForTrace(std::string(text), limit)) << text;
        return Time::Now() - since;
    }

    Ref<MicroraptorGameManager> manager;
};
