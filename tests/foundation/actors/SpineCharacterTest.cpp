/*
 * Plays real skeleton animations and checks when they end, what follows them and whether their
 * callback runs. The fixture ties one view to one actor and counts the callbacks. The last test
 * bakes a skeleton of its own, because it needs an animation whose name is not a number.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "foundation/actors/SpineCharacter.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"
#include "playtest/harness/BuildPaths.h"
#include "support/EngineTest.h"

using namespace Tovan;
using namespace Tovan::Game;

namespace {

// The using-declarations make these members callable from the tests and change nothing in how they
// work.
struct OpenActor : SpineCharacter {
    using SpineCharacter::PlayAni, SpineCharacter::SetAniSpeed, SpineCharacter::SetFrame, SpineCharacter::SetSkelAni;
};

class SpineCharacterTest : public EngineTest {
protected:
    // The body runs after the member initialisers below, so both view and actor exist here.
    SpineCharacterTest() { actor->SetSkelAni(view); }

    const Ref<SkeletonView> view = Util::CreateSpineAniObj(Assets::Load<SkeletonData>("cast/ottu/ending"));
    const Ref<OpenActor> actor = Spawn<OpenActor>();
    int calls = 0;
    // Has to stay below actor, which it is built from: members are initialised in the order of
    // their declaration.
    const Action count{actor, [this] { ++calls; }};
};

TEST_F(SpineCharacterTest, OnlyAnAnimationThatPlaysOnceToItsEndCallsBack) {
    // Cut off after five frames by the next call, so its callback must not run.
    actor->PlayAni("3", true, "1", count);
    Step(5);
    // With false, "2" neither gives way to "1" nor calls back, however long it plays.
    actor->PlayAni("2", false, "1", count);
    Wait(15);
    EXPECT_EQ(view->AnimationName(), "2");

    actor->PlayAni("3", true, "1", count);
    Wait(view->Current()->Duration() - 0.1);
    // Stopped 0.1 before its end, the animation must not finish during the wait of 5. The 0.2
    // after it runs again is enough to complete it.
    actor->SetAniSpeed(0);
    Wait(5);
    EXPECT_EQ(calls, 0);
    actor->SetAniSpeed(1);
    Wait(0.2);
    EXPECT_EQ(calls, 1);

    // Passing no callback must also drop the earlier one, or the count would rise to 2.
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
    // "2" is already playing, so the second call changes nothing and makes no second sound.
    EXPECT_FALSE(Util::ChangeAnimation(view, 2, 1, false, call));
    EXPECT_THAT(Traced("sound"), SizeIs(1));
    Wait(15);
    EXPECT_EQ(view->AnimationName(), "1");
}

}  // namespace

/// An actor whose skeleton plays a move by its own name, as no island's actor does.
TEST_F(SpineCharacterTest, ChangeAnimationTakesANameThatIsNoNumberAsAnotherAnimation) {
    TemporaryFolder sources;
    sources.Write("pebble.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
  <g id="body" data-frame="-20 -20 40 40"><circle r="20" fill="#888"/></g>
</svg>)");
    sources.Write("pebble.rig.yaml", R"(
size: 100
bones:
  body: {at: [0, 0]}
parts:
  body: body
moves:
  rest: {length: 1}
  roll: {length: 1, body: {rotate: 90}}
)");
    // The quotes keep "0" a string in YAML.
    sources.Write("pebble.skeleton.yaml", "rig: pebble\nanimations:\n  rolling: roll\n  \"0\": rest\n");
    // Baking writes into the folder that the assets are loaded from, and system() returns only
    // when the program has ended, so the load below finds the result. A failed bake stops the test
    // here.
    ASSERT_EQ(std::system(fmt::format("'{}' --content '{}' --output '{}' >/dev/null 2>&1", BuildPaths::BakeProgram(),
                                      sources.Path(), contentFolder.Path())
                              .c_str()),
              0);
    const Ref<SkeletonView> pebble = Util::CreateSpineAniObj(Assets::Load<SkeletonData>("pebble"));
    pebble->SetAnimation("rolling", true);
    // 0 is the telling number: a lenient conversion such as atoi turns "rolling" into 0 as well,
    // and the change would then be skipped as already playing.
    EXPECT_TRUE(Util::ChangeAnimation(pebble, 0));
    EXPECT_EQ(pebble->AnimationName(), "0");
}
