#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/compsognathus/CompsognathusGameManager.h"
#include "islands/compsognathus/eggs/CompsognathusGame2.h"
#include "islands/compsognathus/hunt/MiniGameManager.h"
#include "islands/compsognathus/slots/CompsognathusGame1.h"
#include "playtest/fixture/GameTest.h"

/// The Compsognathus island, entered by its scene. Each stage is reached by clearing the one before it at once;
/// `Since` counts from the moment the stage began, as it started to slide in.
class CompsognathusTest : public GameTest {
protected:
    CompsognathusTest() { Open(); }

    void Open() {
        OpenScene("Compsognathus");
        manager = World::FindComponent<CompsognathusGameManager>();
    }

    Ref<CompsognathusGame1> EnterSlots() {
        manager->OPGameClear();
        return Entered<CompsognathusGame1>(manager->inGame01);
    }
    Ref<CompsognathusGame2> EnterEggs() {
        EnterSlots()->Clear();
        return Entered<CompsognathusGame2>(manager->inGame02);
    }
    Ref<Tovan::Dino::Compsognathus::Game3::MiniGameManager> EnterHunt() {
        EnterEggs()->Clear();
        return Entered<Tovan::Dino::Compsognathus::Game3::MiniGameManager>(manager->inGame03);
    }

    double Since() const { return Time::Now() - entered; }

    Ref<CompsognathusGameManager> manager;
    double entered = 0;

private:
    template <class Game>
    Ref<Game> Entered(Ref<Minigame> stage) {
        entered = Time::Now();
        Step();
        return stage.As<Game>();
    }
};
