#pragma once

#include "islands/carnotaurus/feeding/CarnoGame1Manager.h"
#include "islands/carnotaurus/runner/CarnoGame2Manager.h"
#include "playtest/fixture/IslandTest.h"

/// The Carnotaurus island as it ships, with a way to each of its stages.
class CarnotaurusTest : public IslandTest {
protected:
    using Feeding = Tovan::Dino::Carnotaurus::Game1::CarnoGame1Manager;
    using Runner = Tovan::Dino::Carnotaurus::Game2::CarnoGame2Manager;

    CarnotaurusTest() {
        OpenIsland("Carnotaurus");
        feeding = StageAs<Feeding>(1);
        runner = StageAs<Runner>(2);
    }

    /// The opening is rubbed free, and the plates may be taken.
    void ReachFeeding() {
        Reach(1);
        ASSERT_TRUE(WaitUntil([this] { return feeding->bGameStart; }, 5));
    }
    /// The runner has slid in and begun.
    void ReachRunner() {
        Reach(2);
        ASSERT_TRUE(WaitUntil([this] { return !feeding; }, 3));
    }

    Ref<Feeding> feeding;
    Ref<Runner> runner;
};
