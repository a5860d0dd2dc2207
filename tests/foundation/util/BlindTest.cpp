/*
 * Fades the black image that covers a scene and checks its alpha, whether a fade counts as
 * running, and when the given actions run. The fixture loads a scene with a parent for the blind,
 * and most tests first clear the blind with SetBlindWhite(true) so that a fade out has somewhere
 * to go. Other tests change the scene, kill the tweens or leave out the parent.
 */
#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

constexpr std::string_view FADING_SCENE = "- {name: canvas, Canvas: {}, FadeObjParent: {}}";

class BlindTest : public EngineTest {
protected:
    BlindTest() { LoadScene(FADING_SCENE); }

    // 1 is fully black, 0 fully clear.
    float Darkness() const { return util->GetBlackImg()->Alpha(); }

    const Ref<Util> util = Util::instance();
};

TEST_F(BlindTest, EachSceneGetsABlackBlindThatCoversTheScreenAndTakesNoPresses) {
    util->SetBlindWhite(true);
    LoadScene(R"(
- {name: canvas, Canvas: {}, FadeObjParent: {}}
- {name: popup, Canvas: {sortingLayer: 9, order: 10000}, Image: {raycastTarget: false}})");
    EXPECT_EQ(Picture().At(640, 360).r, 255);
    // Called for its effect: it brings the blind into the new scene, black although the last one
    // had been cleared. The popup is drawn on a high layer and takes no raycasts, so it shows that
    // the blind lies above it, and a hit could only come from the blind.
    util->GetBlackImg();
    const Bitmap picture = Picture();
    EXPECT_TRUE(std::ranges::all_of(picture.Pixels(), [](Color32 pixel) { return pixel.r == 0; }));
    EXPECT_FALSE(Ui::Raycast({640, 360}));
}

TEST_F(BlindTest, TheLastFadeWinsAndIsOverWhenItsActionRuns) {
    util->SetBlindWhite(true);
    util->FadeOut(1, [] { ADD_FAILURE(); });
    Wait(0.5);
    std::vector<bool> wasFading;
    util->FadeIn(1, {util, [&] { wasFading.push_back(util->isFading()); }});
    Wait(0.5);
    // The new fade starts from the darkness reached, not from black: 0.5 after half of the fade
    // out, then half of the way to 0.
    EXPECT_NEAR(Darkness(), 0.25, 0.02);
    EXPECT_TRUE(util->isFading());
    Wait(1);
    EXPECT_THAT(wasFading, ElementsAre(false));
    EXPECT_EQ(Darkness(), 0);
}

TEST_F(BlindTest, KillingEveryTweenLeavesAFadeAndWhatFollowsItRunning) {
    util->SetBlindWhite(true);
    int ends = 0;
    util->FadeOut(1, {util, [&] { ++ends; }});
    Wait(0.5);
    // The fade outlives this call and its action still runs, once, so code that waits for a fade
    // is not left hanging.
    Tweens::KillAll();
    EXPECT_TRUE(util->isFading());
    Wait(0.6);
    EXPECT_EQ(Darkness(), 1);
    EXPECT_EQ(ends, 1);

    std::vector<float> darkness;
    const Action note{util, [&] { darkness.push_back(Darkness()); }};
    util->FadeOutIn(0.5f, 1, note, note);
    // Falls in the dark second between the two fades, so here it is the wait that has to survive
    // KillAll.
    Wait(1);
    Tweens::KillAll();
    Wait(1.1);
    EXPECT_THAT(darkness, ElementsAre(1, testing::Lt(0.05)));
}

TEST_F(BlindTest, AFadeThatLosesItsSceneIsOver) {
    util->FadeIn();
    LoadScene(FADING_SCENE);
    EXPECT_FALSE(util->isFading());
}

TEST_F(BlindTest, FadeOutInActsInTheDarkAndAgainInTheClear) {
    util->SetBlindWhite(true);
    std::vector<float> darkness;
    const Action note{util, [&] { darkness.push_back(Darkness()); }};
    util->FadeOutIn(0.5f, 1, note, note);
    // The course is 0.5 s out, 1 s dark and 0.5 s in: at 1.4 the screen is still black, and by 2.1
    // all is over.
    Wait(1.4);
    EXPECT_EQ(Darkness(), 1);
    Wait(0.7);
    EXPECT_THAT(darkness, ElementsAre(1, testing::Lt(0.05)));
    EXPECT_FALSE(util->isFading());
}

TEST_F(BlindTest, WithoutAParentItComplainsAndStillFades) {
    LoadScene("- name: bare");
    util->FadeIn(0.5f);
    Wait(0.5);
    EXPECT_EQ(Darkness(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("FadeObjparent가 설정되지않았습니다."));
}

}  // namespace
