#include "foundation/actors/SpineCharacter.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

namespace {

struct OpenActor : SpineCharacter {
    using SpineCharacter::PlayAni, SpineCharacter::SetAniSpeed, SpineCharacter::SetFrame, SpineCharacter::SetSkelAni;
};

class SpineCharacterTest : public EngineTest {
protected:
    SpineCharacterTest() { actor->SetSkelAni(view); }

    const Ref<SkeletonView> view = Util::CreateSpineAniObj(Assets::Load<SkeletonData>("cast/ottu/ending"));
    const Ref<OpenActor> actor = Spawn<OpenActor>();
    int calls = 0;
    const Action count{actor, [this] { ++calls; }};
};

TEST_F(SpineCharacterTest, OnlyAnAnimationThatPlaysOnceToItsEndCallsBack) {
    actor->PlayAni("3", true, "1", count);
    Step(5);
    actor->PlayAni("2", false, "1", count);
    Wait(15);
    EXPECT_EQ(view->AnimationName(), "2");

    actor->PlayAni("3", true, "1", count);
    Wait(view->Current()->Duration() - 0.1);
    actor->SetAniSpeed(0);
    Wait(5);
    EXPECT_EQ(calls, 0);
    actor->SetAniSpeed(1);
    Wait(0.2);
    EXPECT_EQ(calls, 1);

    actor->PlayAni("4", true, "1");
    Wait(15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->AnimationName(), "1");
    actor->SetFrame("2", 0.5f);
    EXPECT_FLOAT_EQ(view->Current()->TrackTime(), view->Current()->Duration() / 2);
}

TEST_F(SpineCharacterTest, ChangeAnimationLeavesTheNumberThatIsPlayingAlone) {
    const Asset<AudioClip> call = SoundController::GetCommonSound(CommonSound::eff_click);
    EXPECT_TRUE(Util::ChangeAnimation(view, 2, 1, false, call));
    EXPECT_FALSE(Util::ChangeAnimation(view, 2, 1, false, call));
    EXPECT_THAT(Traced("sound"), SizeIs(1));
    Wait(15);
    EXPECT_EQ(view->AnimationName(), "1");
}

}  // namespace
