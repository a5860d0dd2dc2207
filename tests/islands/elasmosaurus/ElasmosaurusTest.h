#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/elasmosaurus/ElasmosaurusGameManager.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1.h"
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2.h"
#include "playtest/fixture/GameTest.h"

/// The Elasmosaurus island, entered by its scene. Each stage is reached by clearing the one before it at once.
class ElasmosaurusTest : public GameTest {
protected:
    ElasmosaurusTest() { Open(); }

    void Open() {
        OpenScene("Elasmosaurus");
        manager = World::FindComponent<ElasmosaurusGameManager>();
    }

    /// Activated and sliding in; its play has begun.
    Ref<ElasmosaurusGame1> EnterFeeding() {
        manager->OPGameClear();
        Step();
        return manager->inGame01.As<ElasmosaurusGame1>();
    }
    Ref<ElasmosaurusGame2> EnterWaves() {
        EnterFeeding()->Clear();
        Step();
        return manager->inGame02.As<ElasmosaurusGame2>();
    }
    Ref<ElasmosaurusGame3> EnterStomach() {
        EnterWaves()->Clear();
        Step();
        return manager->inGame03.As<ElasmosaurusGame3>();
    }

    Ref<ElasmosaurusGameManager> manager;
};
