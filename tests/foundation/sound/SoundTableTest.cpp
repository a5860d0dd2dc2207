/*
 * Writes a small sound table, loads it as an asset and plays from it by key and index, then reads
 * the sound trace to learn which clips were heard. The YAML has to be written before the table is
 * loaded, so the fixture's constructor does both. Failed lookups, the idle loop and the packaged
 * button sounds are checked through the same trace.
 */
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

using testing::EndsWith;

class SoundTableTest : public EngineTest {
protected:
    SoundTableTest() {
        WriteContent("table.sounds.yaml", R"(
SoundScData:
  soundList:
    - {key: line, soundClips: [{kr: common/sounds#eff_fail}]}
    - {key: line, soundClips: [{kr: common/sounds#eff_btn, en: common/sounds#eff_click}]}
    - {key: pop, soundClips: [{kr: common/sounds#eff_success}, {kr: common/sounds#eff_twinkle}]})");
        table = Assets::Load<SoundScData>("table.sounds");
    }

    Asset<SoundScData> table;
};

TEST_F(SoundTableTest, TheLastEntryOfAKeyPlaysInTheLanguageOfTheMoment) {
    for (const char* language : {"Korean", "English"}) {
        Util::instance()->SetLanguage(language);
        Extensions::PlaySoundEffect(table, "line");
    }
    // The language is still English here, yet this clip, which has only a kr entry, plays. Two
    // sounds came before it, so the 2 fits a count from 0.
    EXPECT_EQ(Extensions::PlaySoundEffect(table, "pop", 1), 2);
    EXPECT_THAT(Traced("sound"), ElementsAre(EndsWith("btn"), EndsWith("click"), EndsWith("twinkle")));
}

TEST_F(SoundTableTest, AMissingKeyOrIndexIsAnErrorThatPlaysNothing) {
    EXPECT_EQ(Extensions::PlaySoundEffect(table, "Line"), -1);
    EXPECT_EQ(Extensions::PlaySoundEffect(table, "pop", 2), -1);
    EXPECT_EQ(Extensions::PlaySoundEffect(table, "absent", 0, true), -1);
    EXPECT_FALSE(Extensions::PlaySoundBackgroundOrNull(table, "absent"));
    EXPECT_EQ(Extensions::GetSoundLength(table, "absent"), 0);
    Step();
    // One error for each of the five calls: "Line" differs from the key in case, and "pop" has
    // only the indices 0 and 1.
    EXPECT_THAT(TakeErrors(), SizeIs(5));
    EXPECT_THAT(Traced("sound"), IsEmpty());
}

TEST_F(SoundTableTest, TheIdleLoopVariesItsClipsAndRestsWhileThePlayerLeaves) {
    Util::instance()->StartRoutine(QelUtils::StartNoTouchSoundLoop(table, "pop", 1));
    EXPECT_THAT(Traced("sound"), SizeIs(1));
    // One clip sounds at the start and one in each second after it, so 19.5 s give 1 + 19 = 20.
    // Setting isEnd silences the loop without ending it, which is why clearing it brings the 21st.
    Wait(19.5);
    Util::instance()->isEnd = true;
    Wait(5);
    EXPECT_THAT(Traced("sound"), AllOf(SizeIs(20), Contains(EndsWith("success")), Contains(EndsWith("twinkle"))));
    Util::instance()->isEnd = false;
    Wait(1);
    EXPECT_THAT(Traced("sound"), SizeIs(21));
}

TEST_F(SoundTableTest, EveryCommonSoundIsPackagedAndPlaysAsAButtonSound) {
    for (const EnumMember& member : EnumMembers<CommonSound>()) {
        const int id = SoundController::PlayCommonSound(static_cast<CommonSound>(member.value));
        EXPECT_TRUE(Find(std::to_string(id) + "[button]"));
        EXPECT_THAT(Traced("sound"), Contains(EndsWith(member.name)));
    }
}

}  // namespace
