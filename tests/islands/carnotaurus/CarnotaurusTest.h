#pragma once

#include "engine/scene/World.h"
#include "islands/carnotaurus/Manager.h"
#include "islands/carnotaurus/feeding/CarnoGame1Manager.h"
#include "islands/carnotaurus/runner/CarnoGame2Manager.h"
#include "playtest/fixture/GameTest.h"

/// The Carnotaurus island as it ships, opened by its scene, with a way to each of its stages.
class CarnotaurusTest : public GameTest {
protected:
    using Feeding = Tovan::Dino::Carnotaurus::Game1::CarnoGame1Manager;
    using Runner = Tovan::Dino::Carnotaurus::Game2::CarnoGame2Manager;

    CarnotaurusTest() {
        OpenScene("Carnotaurus");
        manager = World::FindComponent<Tovan::Dino::Carnotaurus::Manager>();
        feeding = manager->inGame01.As<Feeding>();
        runner = manager->inGame02.As<Runner>();
    }

    /// The opening is rubbed free, and the plates may be taken.
    void ReachFeeding() {
        solver.Solve();
        ASSERT_TRUE(WaitUntil([this] { return feeding->bGameStart; }, 5));
    }
    /// The runner has slid in and begun.
    void ReachRunner() {
        ReachFeeding();
        feeding->Clear();
        ASSERT_TRUE(WaitUntil([this] { return runner && runner->object->IsActive() && !feeding; }, 3));
    }
    void ReachEnding() {
        ReachRunner();
        runner->Clear();
        ASSERT_TRUE(WaitUntil([this] { return manager->edGame->object->IsActive() && !runner; }, 3));
    }

    Ref<Tovan::Dino::Carnotaurus::Manager> manager;
    Ref<Feeding> feeding;
    Ref<Runner> runner;
};
