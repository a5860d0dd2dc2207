/*
 * Drives three gauge widgets in small scenes and checks their fill, their full event and the
 * pixels they draw. Each test loads its own scene, finds the widget by its object's name and
 * starts a change. It then lets game time run before it looks, because the fills move over time.
 */
#include "engine/graphics/Bitmap.h"
#include "foundation/widgets/Gage.h"
#include "foundation/widgets/Gage_tyrano.h"
#include "foundation/widgets/MyProgress.h"
#include "support/EngineTest.h"

namespace {

using GageTest = EngineTest;

TEST_F(GageTest, BuildsItsImagesAndReportsFullOnce) {
    LoadScene(R"(
- name: gage
  Canvas: {}
  Gage:
    backGageSprite: common/controls#gauge-frame
    fillGageSprite: common/controls#gauge-fill
    iconSprite: common/controls#star
)");
    const auto gage = Find<Gage>("gage");
    int timesFull = 0;
    gage->onFullGage.Listen(gage, [&] { ++timesFull; });
    gage->CreateGage();
    const auto fill = Find<Image>("fillGageObj");
    EXPECT_EQ(fill->object->Position(), Vec2(656, 635));

    // The fill is expected at 0.5 further down, so this drop must leave no debt behind: without a
    // floor at 0 the sum would be -4.5.
    gage->AddGage(-5);
    gage->AddGage(0.5f, 0.2f);
    gage->SetAlpha(0, 0);
    Wait(1.5);
    EXPECT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_EQ(Find<Image>("IconObj")->Alpha(), 0);
    EXPECT_EQ(timesFull, 0);

    gage->AddGage(0.7f);
    Wait(2);
    EXPECT_EQ(timesFull, 1);
}

TEST_F(GageTest, MovesInSteps) {
    LoadScene(R"(
- name: gage
  Gage_tyrano: {fillGage: ., ticPercent: 0.5, onFullGage: {on: prize, call: SetActive, with: true}}
  Image: {type: Filled, fillAmount: 0}
- {name: prize, active: false}
)");
    const auto gage = Find<Gage_tyrano>("gage");
    // A rise adds ticPercent, not its argument: from empty, the first brings 0.5 and the second 1,
    // which fires onFullGage and switches the prize on.
    gage->OnGageDownStart(1);
    gage->OnGageUpStart(0.2f);
    Wait(1.2);
    EXPECT_EQ(Find<Image>("gage")->FillAmount(), 0.5f);
    EXPECT_FALSE(Find("prize")->IsActive());
    gage->OnGageUpStart(0.2f);
    Wait(0.4);
    EXPECT_TRUE(Find("prize")->IsActive());
}

TEST_F(GageTest, AMaskedBarIsDrawnFromItsSide) {
    LoadScene(R"(
- name: bar
  position: [640, 360]
  SpriteView: {sprite: common/controls#gauge-fill}
  MyProgress: {layerSprite: common/controls#white}
)");
    using enum MyProgress::MyProgressType;
    const auto bar = Find<MyProgress>("bar");
    const std::pair<MyProgress::MyProgressType, glm::ivec2> sides[] = {
        {LEFT, {-10, 0}}, {RIGHT, {10, 0}}, {TOP, {0, 8}}, {BOTTOM, {0, -8}}};
    for (const auto& [type, filled] : sides) {
        bar->setType(type);
        bar->progressTo(100, 2);
        Wait(1);
        bar->stopProgress();
        Wait(0.5);
        // One of two seconds gives half of 100. Without the stop, the extra 0.5 s would have
        // brought it to 75.
        EXPECT_NEAR(bar->getPercentage(), 50, 1);

        const Bitmap picture = Picture();
        EXPECT_GT(picture.At(640 + filled.x, 360 + filled.y).g, 150);
        EXPECT_EQ(picture.At(640 - filled.x, 360 - filled.y).g, 0);
    }
}

}  // namespace
