#include "engine/tween/Tweens.h"
#include "islands/corythosaurus/CorythosaurusTest.h"

namespace {

// Pausing, resuming and going home from every stage are the island test's, which runs over every island.
using IslandStagesTest = CorythosaurusTest;

TEST_F(IslandStagesTest, TheGermsAndTheGaugeGoBeforeTheirGamesSlideOutAndTheDanceSpeedIsSetBack) {
    const Ref<CorythosaurusGame1> germs = EnterGerms();
    ASSERT_TRUE(WaitUntil([&] { return !germs->Germs().empty(); }, 6));
    germs->Clear();
    EXPECT_TRUE(germs->_germParent->IsDoomed()) << "at once, before the slide";

    Step();
    const Ref<CorythosaurusGame2> cheering = manager->inGame02.As<CorythosaurusGame2>();
    ASSERT_TRUE(WaitUntil([&] { return cheering->IsCheering(); }, 8));
    Tweens::SetTimeScale(1.5f);  // as in the middle of the dance
    cheering->Clear();
    EXPECT_FALSE(cheering->_guage->object->IsActive());
    Step();
    manager->inGame03->Clear();
    ASSERT_TRUE(WaitUntil([] { return Tweens::TimeScale() == 1; }, 3)) << "the ending card sets it back";
}

}  // namespace
