#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/velociraptor/VelociraptorGameManager.h"
#include "islands/velociraptor/jigsaw/VelociraptorGame1.h"
#include "islands/velociraptor/runner/VelociraptorGame2.h"
#include "playtest/fixture/GameTest.h"

/// The Velociraptor island, entered by its scene. Each stage is reached by clearing the one before it at once.
class VelociraptorTest : public GameTest {
protected:
    VelociraptorTest() { Open(); }

    void Open() {
        OpenScene("Velociraptor");
        manager = World::FindComponent<VelociraptorGameManager>();
    }

    /// Activated and sliding in; its play has begun.
    Ref<VelociraptorGame1> EnterJigsaw() {
        manager->OPGameClear();
        Step();
        return manager->inGame01.As<VelociraptorGame1>();
    }
    Ref<Tovan::Dino::Velocirpator::VelociraptorGame2> EnterRunner() {
        EnterJigsaw()->Clear();
        Step();
        return manager->inGame02.As<Tovan::Dino::Velocirpator::VelociraptorGame2>();
    }

    Ref<VelociraptorGameManager> manager;
};
