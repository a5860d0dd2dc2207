#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/mussaurus/MussaurusGameManager.h"
#include "islands/mussaurus/house/MussaurusGame3.h"
#include "islands/mussaurus/leaves/MussaurusGame1.h"
#include "islands/mussaurus/maze/MussaurusGame2.h"
#include "playtest/fixture/GameTest.h"

/// The Mussaurus island, entered by its scene. Each stage is reached by clearing the one before it at once.
class MussaurusTest : public GameTest {
protected:
    MussaurusTest() { Open(); }

    void Open() {
        OpenScene("Mussaurus");
        manager = World::FindComponent<MussaurusGameManager>();
    }

    /// Activated and sliding in; its play has begun.
    Ref<Tovan::Dino::Mussaurus::MussaurusGame1> EnterLeaves() {
        manager->OPGameClear();
        Step();
        return manager->inGame01.As<Tovan::Dino::Mussaurus::MussaurusGame1>();
    }
    Ref<Tovan::Dino::Mussaurus::MussaurusGame2> EnterMaze() {
        EnterLeaves()->Clear();
        Step();
        return manager->inGame02.As<Tovan::Dino::Mussaurus::MussaurusGame2>();
    }
    /// Slid in, so that it has begun.
    Ref<Tovan::Dino::Mussaurus::MussaurusGame3> EnterHouse() {
        EnterMaze()->Clear();
        Wait(1.1);
        return manager->inGame03.As<Tovan::Dino::Mussaurus::MussaurusGame3>();
    }

    Ref<MussaurusGameManager> manager;
};
