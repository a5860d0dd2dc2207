/*
 * Exercises two sets of helpers on one small scene: fades, blinks, delayed calls, shuffling,
 * searching and building a gauge. The fixture loads the scene anew for each test and offers a
 * callback that counts its calls, so the tests can tell one call per object from one call per
 * fade. The scene has a picture, a skeleton, an inactive image and a text, as the helpers treat
 * these differently.
 */
#include <map>

#include "engine/core/Time.h"
#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Image.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "support/EngineTest.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

class ExtensionsTest : public EngineTest {
protected:
    ExtensionsTest() {
        LoadScene(R"(
- name: branch
  SpriteView: {sprite: common/controls#star}
  children:
    - name: actor
      SkeletonView: {skeleton: cast/ottu/ottu.rig}
      children: [{name: twin, position: [1, 0]}]
    - {name: hidden, active: false, Image: {}}
    - {name: label, Text: {text: hello}}
    - {name: twin, position: [2, 0]}
- name: bare)");
        branch = Find("branch");
    }

    static float AlphaOf(std::string_view name) { return Find<Drawable>(name)->Alpha(); }

    Ref<SceneObject> branch;
    int calls = 0;
    const Action count = Action::Unowned([this] { ++calls; });
};

TEST_F(ExtensionsTest, FadeChildrenCallsBackForEachPictureAndLeavesTextAlone) {
    Extensions::FadeChildren(branch, 1, 1, true, 0, count);
    Wait(0.5);
    // The fade runs from 0 to 1 over a time of 1, and reaches the inactive object too because the
    // fourth argument is true.
    for (const char* name : {"branch", "actor", "hidden"}) EXPECT_NEAR(AlphaOf(name), 0.5, 0.02) << name;
    EXPECT_EQ(AlphaOf("label"), 1);
    EXPECT_EQ(calls, 0);
    Wait(0.5);
    EXPECT_EQ(calls, 3);

    Extensions::FadeChildren(branch, 0, 0, false, -1, count);
    // With a time of 0 the fade ends within the call. The inactive image is now left out, so only
    // branch and actor add to the 3 calls before.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(AlphaOf("actor"), 0);
    EXPECT_EQ(AlphaOf("hidden"), 1);
}

TEST_F(ExtensionsTest, QelFadeChildrenCallsBackOnceAndReplacesAnEarlierFade) {
    // These callbacks must not run: the first fade is replaced halfway, and the second finds
    // nothing to fade.
    QelUtils::FadeChildren(branch, 0, 1, [] { ADD_FAILURE(); });
    QelUtils::FadeChildren(Find("bare"), 0, 1, [] { ADD_FAILURE(); });
    Wait(0.5);
    EXPECT_NEAR(AlphaOf("label"), 0.5, 0.02);

    QelUtils::FadeChildren(branch, 1, 1, count);
    // Destroying an object in mid-fade must neither stop the others nor hold back the single
    // callback.
    Find("actor")->Destroy();
    Wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AlphaOf("hidden"), 1);
}

TEST_F(ExtensionsTest, ABlinkHidesOnceMoreThanAsked) {
    Find<Drawable>("label")->StartRoutine(QelUtils::BlinkEffect(branch, 2, 0.1f, count));
    std::vector<float> alphas;
    for (int term = 0; term < 6; ++term) {
        EXPECT_EQ(calls, 0);
        // Reads the alpha in the middle of each term, well away from the moments when it switches.
        Wait(0.05);
        alphas.push_back(AlphaOf("actor"));
        Wait(0.05);
    }
    // Asked for 2 blinks, it hides three times: six terms of 0.1, then the callback.
    EXPECT_THAT(alphas, ElementsAre(0, 1, 0, 1, 0, 1));
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionsTest, DelayedCallsWaitOutAPause) {
    Time::SetScale(0);
    Step();
    Extensions::Invoke(count, 2);
    Find<Drawable>("label")->StartRoutine(QelUtils::CDelayAction(2, count));
    // Waiting 3 would outlast both delays of 2 if they ran on during the pause. After it they
    // still need their full time: nothing at 1.9, both by 2.1.
    Wait(3);
    Time::SetScale(1);
    Wait(1.9);
    EXPECT_EQ(calls, 0);
    Wait(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ExtensionsTest, ShuffleGivesEveryOrderEquallyOften) {
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        Extensions::Shuffle(letters);
        ++seen[letters];
    }
    // The loop below sees only the orders that came up, so a missing one has to be caught here.
    EXPECT_THAT(seen, SizeIs(6));
    // The count of an order has a standard deviation of about 29, so 90 allows for roughly three.
    // A shuffle that swaps each place with any of the three would give about 889 or 1111 and fail.
    for (const auto& [order, times] : seen) EXPECT_NEAR(times, 1000, 90) << order;
}

TEST_F(ExtensionsTest, FindTakesTheFirstDescendantDepthFirst) {
    // The twin below actor, at x 1, comes before the one directly below branch, at x 2, because
    // actor's children are searched first.
    EXPECT_EQ(Extensions::Find(branch, "twin", true)->LocalPosition().x, 1);
    EXPECT_TRUE(Extensions::Find(branch, "hidden", true));
    // With true, the search covers only what lies below the start, not the start itself; with
    // false it also finds objects outside it.
    EXPECT_FALSE(Extensions::Find(branch, "branch", true));
    EXPECT_TRUE(Extensions::Find(branch, "bare", false));
}

TEST_F(ExtensionsTest, AGaugeIsBuiltFromExactlyThreeSprites) {
    const Ref<SceneObject> gauge = Extensions::AddRectTransform(Find("bare"));
    gauge->SetLocalScale(2);
    const Asset<Sprite> star = Find<SpriteView>("branch")->sprite;
    Extensions::CreateGageBar(gauge, {star}, {{0, 0}});
    EXPECT_THAT(TakeErrors(), ElementsAre("sprite is null"));

    Extensions::CreateGageBar(gauge, {star, star, star}, {{0, 0}, {5, 6}, {0, 0}});
    // Three children also prove that the failed call before added none.
    ASSERT_EQ(gauge->ChildCount(), 3);
    const Ref<Image> fill = gauge->Child(1)->GetComponent<Image>();
    EXPECT_EQ(fill->object->LocalPosition(), Vec2(5, 6));
    // The local scale stays 1, so the part grows with the gauge's own scale of 2.
    EXPECT_EQ(fill->object->LocalScale(), Vec2(1));
    EXPECT_EQ(fill->GetRectTransform()->Size(), star->Size());
    EXPECT_EQ(fill->FillAmount(), 0);
}

}  // namespace
