/*
 * Exercises the shared Util object on a simulated device: language and popup texts, pausing, play
 * time, the back key and touch positions. Several tests call Restart to see which values outlive a
 * run through the stored preferences. Time away from the game is simulated by skipping the clock
 * while the engine is in the background.
 */
#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/storage/Preferences.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

class UtilTest : public EngineTest {
protected:
    static Ref<Util> util() { return Util::instance(); }
    // The cast to a reference throws std::bad_cast if the platform runs on another kind of device.
    static SimulatedDevice& device() { return dynamic_cast<SimulatedDevice&>(Platform::Get().GetDevice()); }

    void StayAway(double seconds) {
        engine->SetInBackground(true);
        // The clock moves only between the two background switches, so the skipped time counts as
        // absence and not as play.
        Time::Get().Skip(seconds);
        engine->SetInBackground(false);
    }

    void Report(InputEvent event) {
        InputSystem::Get().Push(event);
        Step();
    }
};

TEST_F(UtilTest, TheSystemLanguageCountsOnlyAtTheFirstStart) {
    device().language = "Korean";
    EXPECT_EQ(util()->PopupText(Util::POPUP_COMMON::NO), "아니요");
    Step();
    Restart();
    EXPECT_TRUE(util()->isKorean());

    util()->SetLanguage("Japanese");
    Step();
    Restart();
    device().language = "Korean";
    // The stored Japanese wins over the device's Korean, and a language other than Korean gets the
    // English text.
    EXPECT_EQ(util()->PopupText(Util::POPUP_COMMON::NO), "No");
}

TEST_F(UtilTest, EveryPopupTextExistsInBothLanguages) {
    for (const std::string language : {"Korean", "English"}) {
        util()->SetLanguage(language);
        // The argument serves only to pass the enum type to the template; its value is not used.
        const auto check = [&]<class Key>(Key) {
            for (const EnumMember& member : EnumMembers<Key>()) {
                // In UTF-8 the bytes of a Hangul syllable have the top bit set and ASCII letters
                // do not: 아 begins with 0xEC, N is 0x4E.
                const bool beginsInHangul = util()->PopupText(static_cast<Key>(member.value))[0] & 0x80;
                EXPECT_EQ(beginsInHangul, language == "Korean") << member.name;
            }
        };
        check(Util::POPUP_TEXT());
        check(Util::POPUP_COMMON());
    }
}

TEST_F(UtilTest, AMissingPopupTextIsLoggedAndEmpty) {
    // Here Update is a column and the rows are ko and en, so even that text is not found.
    WriteContent("foundation/popup-texts.csv", "KEY,Update\nko,1\nen,2\n");
    EXPECT_EQ(util()->PopupText(Util::POPUP_TEXT::Update), "");
    EXPECT_EQ(util()->PopupText(Util::POPUP_TEXT::ExitGame), "");
    EXPECT_EQ(util()->PopupText(Util::POPUP_COMMON::Confirm), "");
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(UtilTest, ASpeedSurvivesADoublePauseAndLeaksNoFurther) {
    Time::SetScale(1.8f);
    util()->PauseAll();
    // The second pause meets a scale of 0 and must not remember it as the speed to go back to.
    util()->PauseAll();
    EXPECT_EQ(Time::Scale(), 0);
    util()->ResumeAll();
    EXPECT_EQ(Time::Scale(), 1.8f);
    EXPECT_FALSE(util()->isPause());

    Time::SetScale(1);
    // Nothing is paused now, so the 1.8 of the earlier pause must not come back.
    util()->ResumeAll();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UtilTest, PlayTimeLeavesOutTheBackgroundAndAddsUpOverRuns) {
    const int64_t firstStart = util()->GetApplicationSetupTime();
    // A return with no departure before it must not disturb the count.
    util()->OnApplicationPause(false);
    Wait(3.2);
    StayAway(100);
    Wait(2.2);
    StayAway(50);
    EXPECT_NEAR(util()->PlaytimeSinceStartup(), 5.4, 0.05);
    // 3.2 + 100 + 2.2 + 50 = 155.4, cut to whole seconds; the play time above leaves out the 150 s
    // away.
    EXPECT_EQ(util()->GetTotalTime(), 155);

    Restart();
    device().startMilliseconds += 1'000'000;
    EXPECT_EQ(util()->GetApplicationSetupTime(), firstStart);
    // The exit is the last move to the background, at 3.2 + 100 + 2.2 = 105.4 s. The new run
    // starts 1000 s after the first, which gives 894.6, cut to 894.
    EXPECT_EQ(util()->GetTimeSinceLastExit(), 894);
    Wait(1.2);
    // The play time of both runs is 5.4 + 1.2 = 6.6, cut to 6.
    EXPECT_EQ(util()->PlaytimeSinceApplicationSetup(), 6);
}

TEST_F(UtilTest, StoredTimesThatDoNotParseCountAsAbsent) {
    // "12x" starts with a valid number, and the last value is too large for 64 bits. The negative
    // one does fit into an int64_t, so a successful conversion alone does not make a time valid.
    for (const char* garbage : {"soon", "12x", "-9223372036854775807", "99999999999999999999"}) {
        Preferences::SetString("applicationSetupTime", garbage);
        Preferences::SetString("pauseTime", garbage);
        Step();
        Restart();
        EXPECT_EQ(util()->GetTimeSinceLastExit(), 0) << garbage;
        EXPECT_EQ(Preferences::GetString("applicationSetupTime"), std::to_string(Application::LocalTicks()));
    }
}

TEST_F(UtilTest, ReleasingTheBackKeyRunsTheNewestLiveAction) {
    std::string ran;
    const auto add = [&](Ref<SceneObject> origin) {
        util()->AddBackKeyFunction(origin, {origin, [&ran, origin] { ran += origin->Name(); }});
    };
    const auto press = [&] {
        Report(InputEvent::KeyDown(Key::Escape));
        // The dot lies between key down and key up, so a letter after it proves that the action
        // ran on the release.
        ran += '.';
        Report(InputEvent::KeyUp(Key::Escape));
    };
    const Ref<SceneObject> a = SceneObject::Create("a"), b = SceneObject::Create("b"), c = SceneObject::Create("c");
    press();
    // The second b counts as newer than a. With c destroyed the press therefore reaches b, and a
    // only once b is removed.
    for (const Ref<SceneObject>& origin : {b, a, b, c}) add(origin);
    press();
    c->Destroy();
    press();
    util()->RemoveBackKey(b);
    press();
    EXPECT_EQ(ran, "..c.b.a");
}

TEST_F(UtilTest, TouchesAreConvertedThroughTheCameraOfEachScene) {
    LoadScene("- {name: camera, position: [640, 360], Camera: {}}");
    Report(InputEvent::FingerDown(0, Screen::ToWindow({100, 200})));
    EXPECT_LT(glm::distance(util()->GetTouchPosition(), {100, 200}), 0.01);
    LoadScene("- {name: camera, position: [1640, 360], Camera: {}}");
    // No new touch is reported: the same window point is converted again through a camera 1000
    // further right, so 100 becomes 1100. Relative to that camera it is 1100 - 1640 = -540 and 200
    // - 360 = -160.
    EXPECT_LT(glm::distance(util()->GetTouchPosition(), {1100, 200}), 0.01);
    EXPECT_LT(glm::distance(util()->GetTouchLocalPosition(Find("camera")), {-540, -160}), 0.01);

    Screen::SetSize(2960, 1440);
    // The screen's 2960 / 1440 = 2.056 divided by 16 / 9 = 1.778 is 1.156.
    EXPECT_NEAR(Util::GetScreenScale().x, 1.156, 0.001);
}

}  // namespace
