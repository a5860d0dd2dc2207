/*
 * Plays the startup from the intro through the consent popup to the main scene. Stored preferences
 * decide the path: without the consent key the intro leads to the popup, and with it straight to
 * the main scene. Tests therefore restart the program and launch it again to see what has lasted,
 * and read the trace for sounds, opened pages and calls to the host.
 */
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/core/TovanPlayerPrefsKeys.h"
#include "playtest/fixture/GameTest.h"
#include "shell/SceneController.h"

namespace {

// The longest that the intro may take here; the waits below add half a second of slack to it.
constexpr double INTRO_SECONDS = 2.4;

/// From the first scene, as the program starts.
class StartupTest : public GameTest {
protected:
    // Ends in whichever scene follows the intro, which the caller then checks. A failed assertion
    // leaves only this helper, so the test itself would go on.
    void Launch() {
        OpenScene("Intro");
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() != "Intro"; }, INTRO_SECONDS + 0.5));
    }

    static Ref<Toggle> Switch(std::string_view line) {
        return World::Find("popup/" + std::string(line) + "/switch")->GetComponent<Toggle>();
    }
    static bool CanConfirm() { return World::Find("popup/ok")->GetComponent<Button>()->IsInteractable(); }
};

TEST_F(StartupTest, TheIntroLeadsToConsentOnTheFirstRunOnly) {
    Launch();
    EXPECT_EQ(Scenes::Current(), "Privacy");
    EXPECT_THAT(Traced("host"), Contains("showIntroVideo"));

    Restart();
    Preferences::SetInt(TovanPlayerPrefsKeys::isCheckPrivacy, 0);  // any value is consent
    Launch();
    EXPECT_EQ(Scenes::Current(), SceneController::MAIN_SCENE);
}

// Both reports arrive in the same frame, and the wait then outlasts the intro's full length. The
// trace must hold a single change of scene, so neither the second report nor the passing time may
// cause another.
TEST_F(StartupTest, TheIntroEndsOnceWhenTheHostReportsItTwice) {
    OpenScene("Intro");
    Step();
    HostBridge::Reply("AndroidManager", "OnIntroVideoFinished");
    HostBridge::Reply("AndroidManager", "OnIntroVideoFinished");
    Wait(INTRO_SECONDS + 0.5);
    EXPECT_THAT(Traced("scene"), ElementsAre("Intro", "Privacy"));
}

TEST_F(StartupTest, AnIntroOfTheScenesOwnLeadsOnASecondAfterItsEnd) {
    Platform::Get().SetHost(nullptr);  // so that nothing else ends the intro
    LoadScene(R"(
- {name: camera, Camera: {}}
- name: intro
  IntroVideo: {}
  TweenAnimation: {property: LocalX, to: 100, duration: 0.5, onComplete: {call: NextScene, with: intro}}
)");
    EXPECT_THAT(TakeErrors(), ElementsAre("_utilInstance is Null"));
    // The tween ends at 0.5 s and the next scene follows a second later, at 1.5 s. The two checks,
    // at 1.4 s and 1.6 s, enclose that moment.
    Wait(1.4);
    EXPECT_EQ(Scenes::Current(), "Test");
    Wait(0.2);
    EXPECT_EQ(Scenes::Current(), "Privacy");
}

TEST_F(StartupTest, ConfirmingNeedsBothSwitchesOn) {
    Launch();
    Wait(1);
    EXPECT_FALSE(CanConfirm());
    // Six taps leave the switch off again. Confirming must depend on the state of both switches,
    // not on how many times they were tapped.
    for (int i = 0; i < 3; ++i) {
        Tap(World::Find("popup/service/switch"));
        Tap(World::Find("popup/service/switch"));
    }
    Tap(World::Find("popup/policy/switch"));
    EXPECT_FALSE(CanConfirm()) << "one switch, however often, is not enough";
    Tap(World::Find("popup/service/switch"));
    EXPECT_TRUE(CanConfirm());
    Tap(World::Find("popup/policy/switch"));
    EXPECT_FALSE(CanConfirm());
    // Setting the switches stores nothing; consent is written when the ok button is tapped.
    EXPECT_FALSE(Preferences::HasKey(TovanPlayerPrefsKeys::isCheckPrivacy));
}

TEST_F(StartupTest, ConsentAndLanguageLastAcrossRestarts) {
    systemLanguage = "Korean";
    Restart();
    Launch();
    Wait(1);
    EXPECT_THAT(Traced("sound"), Contains("shell/startup/consent#ask.ko"));
    Tap(World::Find("popup/service/switch"));
    Tap(World::Find("popup/policy/switch"));
    Tap(World::Find("popup/ok"));
    // Read with no further wait after the tap, so consent is kept even if the program ends during
    // the second before the scene changes.
    EXPECT_EQ(Preferences::GetInt(TovanPlayerPrefsKeys::isCheckPrivacy), 1) << "before the scene changes";
    Wait(0.9);
    EXPECT_EQ(Scenes::Current(), "Privacy");
    Wait(0.2);
    EXPECT_EQ(Scenes::Current(), SceneController::MAIN_SCENE);

    // The system language changes between the runs, so the Korean title can only come from what
    // the first run stored.
    systemLanguage = "English";
    Restart();
    Launch();
    EXPECT_EQ(Scenes::Current(), SceneController::MAIN_SCENE);
    EXPECT_THAT(Traced("sound"), Contains("shell/startup/intro#title.ko")) << "the stored language, not the system's";
}

TEST_F(StartupTest, TheReadButtonsOpenThePagesOfTheLanguage) {
    // With an empty site the pages are taken from the program's own module folder; otherwise the
    // site takes the place of that folder and the rest of the path stays the same. The third row
    // differs from the second in the site alone.
    for (const auto& [language, site, terms, policy] : {
             std::tuple{"Korean", "", "module/privacy_policy/ostrel_service_term_ko.html",
                        "module/privacy_policy/ostrel_privacy_policy_ko.html"},
             {"English", "", "module/privacy_policy/ostrel_service_term_en.html",
              "module/privacy_policy/ostrel_privacy_policy_en.html"},
             {"English", "https://site.example", "https://site.example/privacy_policy/ostrel_service_term_en.html",
              "https://site.example/privacy_policy/ostrel_privacy_policy_en.html"},
         }) {
        // Set before the restart, so the program starts with it.
        settings.site = site;
        Restart();
        // The key holds the name of the language, not a yes or no.
        Preferences::SetString(TovanPlayerPrefsKeys::isKorean, language);
        Launch();
        Wait(1);
        Tap(World::Find("popup/service/read"));
        Tap(World::Find("popup/policy/read"));
        EXPECT_THAT(Traced("open"), ElementsAre(terms, policy)) << language << " " << site;
        EXPECT_FALSE(Switch("service")->IsOn()) << "reading is not agreeing";
        // The next round expects exactly its own two pages, so the lines of this one must go.
        trace.clear();
    }
}

}  // namespace
