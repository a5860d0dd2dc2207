#pragma once

#include "engine/scene/World.h"
#include "islands/corythosaurus/CorythosaurusGameManager.h"
#include "islands/corythosaurus/cheering/CorythosaurusGame2.h"
#include "islands/corythosaurus/germs/CorythosaurusGame1.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3.h"
#include "playtest/fixture/GameTest.h"

/// The Corythosaurus island, entered by its scene. Each stage is reached by clearing the one before it at once.
class CorythosaurusTest : public GameTest {
protected:
    CorythosaurusTest() { Open(); }

    void Open() {
        OpenScene("Corythosaurus");
        manager = World::FindComponent<CorythosaurusGameManager>();
    }

    /// Activated and sliding in; its play has begun.
    Ref<CorythosaurusGame1> EnterGerms() {
        manager->OPGameClear();
        Step();
        return manager->inGame01.As<CorythosaurusGame1>();
    }
    Ref<CorythosaurusGame2> EnterCheering() {
        EnterGerms()->Clear();
        Step();
        return manager->inGame02.As<CorythosaurusGame2>();
    }
    Ref<CorythosaurusGame3> EnterRhythm() {
        EnterCheering()->Clear();
        Step();
        return manager->inGame03.As<CorythosaurusGame3>();
    }

    Ref<CorythosaurusGameManager> manager;
};
