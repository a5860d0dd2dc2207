/*
 * Drives an Animator over a baked skeleton whose two states play different animations. The bool
 * `go` leads from one state to the other and back, and a transition is taken when a frame runs,
 * not when the parameter is set.
 */
#include "engine/scene/World.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/SkeletonTest.h"

namespace {

class AnimatorTest : public SkeletonTest {
protected:
    AnimatorTest() {
        view = Actor("animations: {1: rest, 2: slide}");
        animator = view->object->AddComponent<Animator>();
        animator->skeleton = view;
        animator->parameters = {"go"};
        animator->states = {{"still", "1", true}, {"moving", "2", false}};
        animator->transitions = {{"still", "moving", "go", true}, {"moving", "still", "go", false}};
        // The component was added before its fields were filled. Going through inactive makes it
        // start over, now with states to start in, so the first state plays before any frame has
        // run.
        view->object->SetActive(false);
        view->object->SetActive(true);
    }

    Ref<SkeletonView> view;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ABoolParameterSwitchesStatesAndEnablingStartsOver) {
    EXPECT_EQ(animator->CurrentState(), "still");
    EXPECT_EQ(view->AnimationName(), "1");
    Step();
    EXPECT_EQ(animator->CurrentState(), "still") << "go is false at first";

    animator->SetBool("go", true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "moving");
    EXPECT_EQ(view->AnimationName(), "2");
    Step(3);
    EXPECT_EQ(view->AnimationName(), "2") << "a state is entered once";

    animator->SetBool("go", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "still");

    // No frame runs before the check below; one more Step would take the transition to `moving`.
    animator->SetBool("go", true);
    view->object->SetActive(false);
    view->object->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "still") << "back at the first state, with go kept";
    EXPECT_TRUE(animator->GetBool("go"));

    animator->SetBool("stop", true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no parameter 'stop'")));
}

}  // namespace
