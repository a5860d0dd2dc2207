/*
 * Opens a scene of touch effects, switches effect with Z and colour with X, and checks which
 * objects a touch creates. A second test works the scene's speed buttons and drags its handle.
 */
#include "engine/input/InputSystem.h"
#include "engine/skeleton/SkeletonView.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec2 SKY{640, 450};

class EffectTestSceneTest : public EngineTest {
protected:
    EffectTestSceneTest() { OpenScene("EffectTest"); }

    void Type(Key key) {
        InputSystem::Get().Push(InputEvent::KeyDown(key));
        InputSystem::Get().Push(InputEvent::KeyUp(key));
        Step(2);
    }
};

TEST_F(EffectTestSceneTest, TheKeysCycleThroughEffectsAndColours) {
    for (const char* made : {"Bling", "ClickEffect", "Twinkle", "Bling", "DragEffect", "ClickNoStarEffect"}) {
        ASSERT_FALSE(World::Find(made));
        finger.Down(SKY);
        EXPECT_TRUE(World::Find(made)) << made;
        finger.Up();
        // Gives the effect time to vanish: Bling comes round again as the fourth, and the check at
        // the top of the loop needs it gone.
        Wait(3.5);
        Type(Key::Z);
    }

    OpenScene("EffectTest");
    // After seven presses of X the count is back at the 9 of the first tap.
    for (const int sprites : {9, 18, 18, 18, 18, 18, 18, 9}) {
        Tap(SKY);
        EXPECT_EQ(Find("Bling")->ChildCount(), sprites);
        Wait(1);
        Type(Key::X);
    }
}

TEST_F(EffectTestSceneTest, TheButtonsSetTheSpeedAndTheHandleFollowsTheFinger) {
    Tap(Find("second-fast"));
    Tap(Find("first"));
    EXPECT_EQ(Find<SkeletonView>("dinosaur")->timeScale, 2);

    const Ref<SceneObject> handle = Find("handle");
    finger.Drag(handle->Position(), SKY, 0.3);
    // A tap elsewhere after the release must not pull the handle away from where the drag left it.
    Tap({100, 100});
    EXPECT_LT(glm::distance(handle->Position(), SKY), 0.01f);
}

}  // namespace
