#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2.h"
#include "playtest/fixture/GameTest.h"

/// The Elasmosaurus island's stages, entered by their scene.
class ElasmosaurusTest : public GameTest {
protected:
    static constexpr const char* SCENE = "ElasmosaurusStages";

    ElasmosaurusTest() { Open(); }

    void Open() { OpenScene(SCENE); }

    /// Activated; its play has begun.
    Ref<ElasmosaurusGame1> EnterFeeding() { return Enter<ElasmosaurusGame1>("feeding"); }
    Ref<ElasmosaurusGame2> EnterWaves() { return Enter<ElasmosaurusGame2>("waves"); }

    template <class Game>
    Ref<Game> Enter(std::string_view stage) {
        const Ref<SceneObject> root = Find(stage);
        root->SetActive(true);
        Step();
        return root->GetComponent<Game>();
    }
};
