/*
 * Drives the shell of the real main scene against a loopback server: splash, settings, parent
 * gate, notices, house ads, and the update and failure panels. A test that goes online prepares
 * its replies first and then calls Enter, which points the game at the server and opens the scene.
 * What follows is judged by the objects shown, by the requests the server received and by the
 * trace of sounds, links and quits. Some tests enter twice, to see what outlasts the scene in
 * preferences, stored pictures or the running game.
 */
#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/graphics/Pictures.h"
#include "engine/platform/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RawImage.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "module/Addresses.h"
#include "module/privacy/ParentGate.h"
#include "module/web/CellController.h"
#include "playtest/fixture/GameTest.h"
#include "shell/main/MainSceneCommunicateManager.h"
#include "support/LoopbackServer.h"

using namespace Tovan;

namespace {

constexpr char INIT[] = "/rpc/mobile/other/main/init/v2/";
constexpr char SHOW[] = "/rpc/mobile/advertise/show";
constexpr char CLICK[] = "/rpc/mobile/advertise/click";
constexpr char EVENT[] = "/rpc/mobile/advertise/event";
constexpr int64_t SERVER_TIME = 1'767'000'000'000;
// Matches the popup_period of 24 hours in AnswerInit, in milliseconds like the server time:
// 86,400,000.
constexpr int64_t DAY_MS = 24 * 3600 * 1000;

// Without GoOnline, serverUrl is never filled, and Enter opens the scene offline.
class MainSceneShellTest : public GameTest {
protected:
    /// Enters the main scene and lets the splash end.
    void Enter(double seconds = 7) {
        // Must come before the scene opens, because the scene asks the server as it starts.
        Addresses::server = serverUrl;
        OpenScene("MainScene");
        Wait(seconds);
    }

    void GoOnline() {
        serverUrl = server.Url();
        // Only the reporting calls get a standing reply; each online test answers INIT itself,
        // since that reply decides what the scene shows.
        for (const char* path : {SHOW, CLICK, EVENT}) server.Answer(path, {R"({"data": ""})"});
    }

    /// A reply with two house ads, the first of which comes second, and the given notices.
    void AnswerInit(int64_t time, const std::string& notices = "[]", int versionCode = 0) {
        // Doubled braces are literal ones for fmt::format. Both ads give the server's root as
        // img_url and a file name as img, which together make the paths /a.png and /b.png that
        // ServePicture answers. The default version code of 0 asks for no update.
        server.Answer(INIT, {fmt::format(R"({{"time": {}, "popup_period": 24, "status_info": {{"version_code": {}}},
            "popup_list": [
              {{"view_order": 2, "package": "com.maker.b", "img_text": "Try B", "img_url": "{}", "img": "b.png",
                "fix_date": 9}},
              {{"view_order": 1, "package": "com.maker.a", "img_text": "Try A", "img_url": "{}", "img": "a.png",
                "fix_date": 9}}],
            "event_info": {}}})",
                                         time, versionCode, server.Url("/"), server.Url("/"), notices)});
    }

    void ServePicture(const std::string& path, int width, int height) {
        // Each call writes over the same file, which is fine because its bytes are read back into
        // the reply at once.
        const std::string file = dataFolder.Path() + "/made.png";
        Pictures::SavePng(Bitmap(width, height, {40, 120, 200, 255}), file);
        server.Answer(path, {*ReadFile(file)});
    }

    // An object that does not exist counts as not shown, just like an inactive one.
    bool IsShown(std::string_view name) {
        const Ref<SceneObject> found = Find(name);
        return found && found->IsActive();
    }

    /// The width of the picture that the notice panel shows; 0 for none.
    int NoticeWidth() {
        const auto picture = Find<RawImage>("picture");
        return picture && picture->object->IsActive() && picture->texture ? picture->texture->Width() : 0;
    }

    /// Holds the button that the gate names until it lets the action through.
    void PassGate() {
        // The finger stays down for 2.2 seconds because the gate answers to a hold, not to a tap.
        // Where the tests go on to look for a request, they wait a little longer after this.
        const auto gate = Find<ParentGate>("parent-gate");
        ASSERT_TRUE(gate->object->IsActive());
        finger.Down(ToScreen(gate->TargetButton()->Position()));
        Wait(2.2);
        finger.Up();
        Step();
    }

    Ref<PopUpPanel> Popup(std::string_view name) { return Find<PopUpPanel>(name); }
    // Names such as "close", "text" and "icon" occur under several parents, so the search starts
    // from a named one.
    Ref<SceneObject> Below(std::string_view parent, std::string_view path) { return Find(parent)->Find(path); }

    LoopbackServer server;
    std::string serverUrl;
};

TEST_F(MainSceneShellTest, OfflineTheSplashShowsAndNothingLeadsOutOfTheGame) {
    Enter(1);
    EXPECT_TRUE(IsShown("IntroImg_eng"));
    Wait(6);
    EXPECT_FALSE(IsShown("IntroImg_eng"));
    EXPECT_THAT(Traced("sound"), Contains("shell/main/title#call.en"));
    EXPECT_FALSE(IsShown("panel/egg"));
    for (const char* hidden : {"more-apps", "video", "notice", "update", "internet-fail"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
    // Offline means more than hidden buttons: not a single request is attempted.
    EXPECT_THAT(Traced("http"), IsEmpty());

    // A second visit in the same run shows no splash.
    Enter(0.5);
    // Half a second in, a first visit would still be showing its splash.
    EXPECT_FALSE(IsShown("IntroImg_eng"));
}

TEST_F(MainSceneShellTest, TheBackKeyClosesWhatIsOnTopAndNothingElse) {
    Enter();
    Tap(Find("settings"));
    EXPECT_TRUE(IsShown("parent-gate"));
    // Back at the gate cancels the action waiting behind it, so the settings must not open.
    PressBack();
    EXPECT_FALSE(IsShown("parent-gate"));
    EXPECT_FALSE(Popup("PopUp_Panel_Setting_Eng")->isShowingPopUp) << "the gate's action ran";

    Tap(Find("settings"));
    PassGate();
    ASSERT_TRUE(Popup("PopUp_Panel_Setting_Eng")->isShowingPopUp);
    PressBack();
    EXPECT_FALSE(Popup("PopUp_Panel_Setting_Eng")->isShowingPopUp);
    // With nothing left open, the back key raises the exit popup, and the next press takes it away
    // again instead of quitting.
    PressBack();
    EXPECT_TRUE(Popup("exit")->isShowingPopUp);
    PressBack();
    EXPECT_FALSE(Popup("exit")->isShowingPopUp);

    // Closed by its own button, the settings leave the next back key to the exit popup.
    Tap(Find("settings"));
    PassGate();
    Tap(Below("PopUp_Panel_Setting_Eng", "close"));
    ASSERT_FALSE(Popup("PopUp_Panel_Setting_Eng")->isShowingPopUp);
    PressBack();
    EXPECT_TRUE(Popup("exit")->isShowingPopUp);
    Tap(Below("exit", "panel/yes"));
    EXPECT_THAT(Traced("quit"), SizeIs(1));
}

TEST_F(MainSceneShellTest, TheSoundSwitchesLastForTheRun) {
    Enter();
    SoundManager::instance()->PlayBackground("shell/stages/music#opening");
    Tap(Find("settings"));
    PassGate();
    Tap(Below("PopUp_Panel_Setting_Eng", "effects/mute"));
    Tap(Below("PopUp_Panel_Setting_Eng", "music/mute"));
    Enter(1);
    // The panel is looked up anew because Enter has reloaded the scene, so the switches seen here
    // were set from a state that outlives it. Tapping "mute" leaves its counterpart "unmute" on
    // show.
    const auto settings = Find("PopUp_Panel_Setting_Eng");
    EXPECT_TRUE(settings->Find("effects/unmute")->IsActiveSelf());
    EXPECT_FALSE(settings->Find("effects/mute")->IsActiveSelf());
    EXPECT_TRUE(settings->Find("effects/icon/off")->IsActiveSelf());
    EXPECT_TRUE(settings->Find("music/unmute")->IsActiveSelf());
}

TEST_F(MainSceneShellTest, SwitchingTheLanguageReloadsTheSceneInTheOther) {
    Enter();
    Tap(Find("settings"));
    PassGate();
    const auto settings = Find("PopUp_Panel_Setting_Eng");
    Tap(settings->Find("language/choose"));
    Tap(settings->Find("language/box/english/choice"));
    EXPECT_FALSE(settings->Find("language/box")->IsActiveSelf()) << "the language in use only closes the box";
    Tap(settings->Find("language/choose"));
    Tap(settings->Find("language/box/korean/choice"));
    ASSERT_TRUE(WaitForTrace("scene MainScene", 3));
    Wait(1);

    EXPECT_TRUE(Util::instance()->isKorean());
    // The splash plays again although this run has already shown it once: a change of language
    // brings it back, and the flag for the change is cleared by then.
    EXPECT_TRUE(IsShown("IntroImg_kor"));
    EXPECT_TRUE(Find("PopUp_Panel_Setting_Kor"));
    EXPECT_FALSE(MainSceneCommunicateManager::_languageChanged);
    EXPECT_THAT(Find<Text>("question")->text, HasSubstr("그만할까요"));
    EXPECT_THAT(Below("internet-fail", "text")->GetComponent<Text>()->text, HasSubstr("인터넷"));
    // The title call comes some time after the splash appears, hence the further wait before the
    // trace is read.
    Wait(2);
    EXPECT_THAT(Traced("sound"), Contains("shell/main/title#call.ko"));
}

TEST_F(MainSceneShellTest, TheServersPicturesDressTheButtonsThatLeadToOtherAppsAndAVideo) {
    GoOnline();
    ServePicture("/icon.png", 200, 200);
    ServePicture("/thumb.png", 320, 180);
    // This reply names neither popups nor notices, so the two buttons have to appear without them.
    server.Answer(INIT, {fmt::format(R"({{"time": 1, "youtube_info": {{"link": "https://video.example/watch",
                                          "img": "{}"}}, "more_info": {{"package": "com.maker.more", "icon": "{}"}}}})",
                                     server.Url("/thumb.png"), server.Url("/icon.png"))});
    Enter();
    ASSERT_TRUE(IsShown("more-apps"));
    ASSERT_TRUE(IsShown("video"));
    // The numbers are the sides of the square textures expected on the icons. The served pictures
    // measure 200 x 200 and 320 x 180, so neither reaches its button at its own size, and the wide
    // one loses its shape.
    for (const auto& [button, side] : {std::pair{"more-apps", 94}, {"video", 104}}) {
        const Asset<Sprite>& sprite = Below(button, "icon")->GetComponent<Image>()->sprite;
        ASSERT_TRUE(sprite && sprite->GetTexture()) << button;
        EXPECT_EQ(sprite->GetTexture()->Size(), Vec2(side)) << button;
    }
    EXPECT_THAT(Find<CellController>("videos")->cellList, IsEmpty()) << "the server names no row of videos";

    Tap(Find("video"));
    PassGate();
    Wait(0.5);
    Tap(Find("more-apps"));
    PassGate();
    Wait(0.5);
    // Only the tail of each body from click_package on is compared. A body without that key makes
    // substr throw, which fails the test as well.
    std::vector<std::string> clicks;
    for (const auto& request : server.Requests(CLICK))
        clicks.push_back(request.body.substr(request.body.find("click_package")));
    EXPECT_THAT(clicks, ElementsAre("click_package=youtube", "click_package=com.maker.more"));
    // Other calls to the host may be traced too, so the two links need only be among them.
    EXPECT_THAT(Traced("host"),
                testing::IsSupersetOf({HasSubstr("https://video.example/watch"), HasSubstr("com.maker.more")}));
}

TEST_F(MainSceneShellTest, HouseAdsTakeTurnsOncePerPeriodOfServerTime) {
    GoOnline();
    ServePicture("/a.png", 300, 200);
    ServePicture("/b.png", 200, 100);
    AnswerInit(SERVER_TIME);
    Enter();
    ASSERT_TRUE(IsShown("notice"));
    EXPECT_EQ(NoticeWidth(), 300) << "the smaller view_order comes first";
    EXPECT_THAT(server.Requests(SHOW).back().body, HasSubstr("popup=1&popup_package=com.maker.a"));
    Tap(Below("notice", "layer/close"));
    EXPECT_FALSE(IsShown("notice"));
    // The stored moment is the server's time and not the device's, so the next visits can move
    // time on through their replies alone.
    EXPECT_EQ(Preferences::GetString("PopupTime"), std::to_string(SERVER_TIME));

    // One second short of the 24 hours.
    AnswerInit(SERVER_TIME + DAY_MS - 1000);
    Enter(2);
    EXPECT_FALSE(IsShown("notice")) << "within the period";

    // The turn has gone on meanwhile, from b back to a.
    AnswerInit(SERVER_TIME + DAY_MS);
    Enter(2);
    // Exactly 24 hours after the stored time the period counts as over, so the bound is inclusive.
    ASSERT_TRUE(IsShown("notice"));
    EXPECT_EQ(NoticeWidth(), 300);
    Tap(Below("notice", "layer/action"));
    EXPECT_THAT(server.Requests(CLICK), IsEmpty()) << "before the gate";
    PassGate();
    Wait(0.5);
    EXPECT_FALSE(IsShown("notice"));
    ASSERT_THAT(server.Requests(CLICK), SizeIs(1));
    EXPECT_THAT(server.Requests(CLICK)[0].body, HasSubstr("popup=1&click_package=com.maker.a"));
    // Ad a has been shown on two visits but fetched only on the first.
    EXPECT_THAT(server.Requests("/a.png"), SizeIs(1)) << "the stored picture serves again";
}

TEST_F(MainSceneShellTest, ANoticeAnswersOnlyOnceItHasGrownIn) {
    GoOnline();
    // With an interval of 0 and no picture or link, both notices are due at once and nothing but
    // the growing-in can hold back a tap.
    AnswerInit(SERVER_TIME, R"([
        {"tbl_key": "one", "event_name": "first", "interval": 0, "event_link": "", "img_url": "", "btn_text": "A",
         "fix_date": 1},
        {"tbl_key": "two", "event_name": "second", "interval": 0, "event_link": "", "img_url": "", "btn_text": "B",
         "fix_date": 1}])");
    Enter();
    ASSERT_TRUE(IsShown("notice"));
    Tap(Below("notice", "layer/close"));
    // The second grows in at once. Late in its grow-in the button has almost come to rest under the finger.
    Wait(0.15);
    Tap(Below("notice", "layer/close"));
    EXPECT_TRUE(IsShown("notice")) << "a tap while it grows in";
    // A notice reports its showing as soon as it appears, so the second is already counted
    // although it does not answer yet.
    EXPECT_THAT(server.Requests(EVENT), SizeIs(2)) << "both shown";
    Wait(0.2);
    Tap(Below("notice", "layer/close"));
    // The house ads of the same reply do not follow, because no picture is served for them here.
    EXPECT_FALSE(IsShown("notice"));
}

TEST_F(MainSceneShellTest, NoticesComeInTurnAndEachTapAnswersOne) {
    GoOnline();
    ServePicture("/first.png", 240, 120);
    AnswerInit(SERVER_TIME, fmt::format(R"([
        {{"tbl_key": "one", "event_name": "first", "interval": {}, "event_link": "https://maker.example/one",
          "img_url": "{}", "btn_text": "Look", "fix_date": 1}},
        {{"tbl_key": "two", "event_name": "second", "interval": 0, "event_link": "file:///etc/passwd",
          "img_url": "ftp://maker.example/two.png", "btn_text": "More", "fix_date": 1}}])",
                                        DAY_MS, server.Url("/first.png")));
    Enter();
    ASSERT_TRUE(IsShown("notice"));
    // The width tells the pictures apart: 240 is that of first.png.
    EXPECT_EQ(NoticeWidth(), 240);
    EXPECT_FALSE(IsShown("no-picture"));
    EXPECT_EQ(Below("notice", "layer/action/label")->GetComponent<Text>()->text, "Look");
    Tap(Below("notice", "layer/action"));
    PassGate();
    EXPECT_THAT(Traced("open"), ElementsAre("https://maker.example/one"));

    // The second has no picture it may fetch, and a link that is not opened.
    Wait(0.5);
    ASSERT_TRUE(IsShown("notice"));
    // The ftp address is not fetched, so no texture is set, and the no-picture object stands in
    // for it.
    EXPECT_EQ(NoticeWidth(), 0);
    EXPECT_TRUE(IsShown("no-picture")) << "not an empty panel";
    EXPECT_EQ(Below("notice", "layer/action/label")->GetComponent<Text>()->text, "More");
    Tap(Below("notice", "layer/action"));
    PassGate();
    // Still the one link from the first notice: the file address passes the gate but is not
    // opened. Its click is reported all the same, as the events below show.
    EXPECT_THAT(Traced("open"), SizeIs(1));
    Wait(1);

    std::vector<std::string> events;
    for (const auto& request : server.Requests(EVENT))
        events.push_back(request.body.substr(request.body.find("event_name")));
    EXPECT_THAT(events, ElementsAre("event_name=first&type=show", "event_name=first&type=click",
                                    "event_name=second&type=show", "event_name=second&type=click"));
    // Both have been answered, and without its picture no house ad follows.
    EXPECT_FALSE(IsShown("notice"));

    // A day has not passed for the first; the second's interval of 0 has.
    Enter();
    // Four events from the first visit and one more showing now. The server still gives the same
    // time, so the first notice, with its interval of a day, stays away.
    EXPECT_THAT(server.Requests(EVENT), SizeIs(5));
    EXPECT_THAT(server.Requests(EVENT).back().body, HasSubstr("event_name=second&type=show"));
}

TEST_F(MainSceneShellTest, ANewerVersionOnTheServerAsksForAnUpdateAndNothingElse) {
    GoOnline();
    ServePicture("/a.png", 300, 200);
    // One above the running version is the smallest step that counts as newer. The house ad has
    // its picture ready, so its absence below is due to the update panel alone.
    AnswerInit(SERVER_TIME, "[]", Application::VersionCode() + 1);
    Enter();
    ASSERT_TRUE(IsShown("update"));
    EXPECT_FALSE(IsShown("notice"));
    EXPECT_FALSE(IsShown("panel/egg"));
    EXPECT_THAT(Below("update", "text")->GetComponent<Text>()->text, HasSubstr("update"));
    Tap(Below("update", "ok"));
    EXPECT_THAT(Traced("quit"), SizeIs(1));
}

TEST_F(MainSceneShellTest, AFailedRequestShowsTheInternetFailPanelWhoseButtonEndsTheApp) {
    GoOnline();
    // The time is text where a number is expected, so a reply that arrives and is valid JSON still
    // counts as a failed request.
    server.Answer(INIT, {"{\"time\": \"broken\"}"});
    Enter();
    TakeErrors();
    ASSERT_TRUE(IsShown("internet-fail"));
    EXPECT_FALSE(IsShown("panel/egg"));
    EXPECT_FALSE(IsShown("notice"));
    EXPECT_THAT(Below("internet-fail", "text")->GetComponent<Text>()->text, HasSubstr("internet"));
    Tap(Below("internet-fail", "ok"));
    // The quit follows the tap with a delay: nothing is traced at once, and one quit is there 0.6
    // s later.
    EXPECT_THAT(Traced("quit"), IsEmpty());
    Wait(0.6);
    EXPECT_THAT(Traced("quit"), SizeIs(1));
}

TEST_F(MainSceneShellTest, BrokenPicturesAndStoredNumbersCountAsAbsent) {
    GoOnline();
    server.Answer("/a.png", {"not a picture"});
    AnswerInit(SERVER_TIME);
    // None of the stored values fits: the reset info and the popup time are not what the shell
    // writes, and the turn of -3 lies outside the list of two ads.
    Preferences::SetString("popup_reset_time_info", "9");
    Preferences::SetString("PopupTime", "soon");
    Preferences::SetInt("popup_prev_idx", -3);
    Enter();
    EXPECT_FALSE(IsShown("notice"));
    EXPECT_FALSE(DataFolder::Exists("a.png")) << "a body that is no picture is not kept";
    // The turn of -3 was taken as 0, which is ad a, and then moved on to 1 even though its broken
    // picture kept it from showing.
    EXPECT_EQ(Preferences::GetInt("popup_prev_idx"), 1);

    // The same popup, now with a picture: the stored text that does not parse lets it show.
    ServePicture("/a.png", 300, 200);
    // Sets the turn back to a; left at 1 it would fall to ad b, for which no picture is served.
    Preferences::SetInt("popup_prev_idx", -3);
    Enter();
    EXPECT_TRUE(IsShown("notice"));
    EXPECT_EQ(NoticeWidth(), 300);
}

}  // namespace

namespace {

TEST_F(MainSceneShellTest, TheBotsClearTheGateAndTheHouseAdOnTheWayToAnIsland) {
    GoOnline();
    ServePicture("/a.png", 300, 200);
    AnswerInit(SERVER_TIME);
    Enter();
    // Opens the gate on top of the ad, so the solver has two layers to clear.
    Tap(Below("notice", "layer/action"));
    ASSERT_TRUE(IsShown("parent-gate"));
    solver.Solve();
    EXPECT_FALSE(IsShown("parent-gate"));
    EXPECT_FALSE(IsShown("notice"));
    // The gate was closed without letting its action through, or a click on the ad would have been
    // reported.
    EXPECT_THAT(server.Requests(CLICK), IsEmpty());
}

}  // namespace
