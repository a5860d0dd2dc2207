/*
 * Checks the title screen on two levels: PackageInfo tests turn JSON text straight into values
 * without a scene, and the fixture's tests play the scene "Title", with a loopback server standing
 * in for the web service. A test that wants a network sets the server's answers and points the
 * request address at it before opening the scene, since the request goes out as the screen loads.
 * Results are then read from the scene's objects, the trace and the requests the server received.
 */
#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/graphics/Pictures.h"
#include "engine/net/Network.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "module/Addresses.h"
#include "module/web/CellController.h"
#include "module/web/PackageInfo.h"
#include "playtest/fixture/GameTest.h"
#include "shell/stages/PopUpPanel.h"
#include "shell/title/CommonMain.h"
#include "support/LoopbackServer.h"

using namespace Tovan;

namespace {

constexpr char RPC[] = "/ostrel_app/phpApp/init_packageApp_info.php";

// Text that does not parse fails the test but still gives an empty PackageInfo, as does JSON that
// PackageInfo::Read refuses, so the checks after it can run without a crash.
PackageInfo Read(const std::string& text) {
    const std::optional<Json> json = Json::Parse(text);
    EXPECT_TRUE(json) << text;
    return json ? PackageInfo::Read(*json).value_or(PackageInfo{}) : PackageInfo{};
}

TEST(PackageInfoTest, TheReplysKeysFillTheSwitchesTheEntryAndTheVideos) {
    const PackageInfo info = Read(R"({
        "init": {"use_youtube": 1, "use_multi_lan": 0, "use_more_app": 1, "use_popup": 0},
        "moreApp": {"package_name": "com.maker.more", "name": "More", "img_url": "https://cdn.example/",
                    "img_name": "more.png"},
        "youtube": [
          {"name": "Song", "youtube_link": "https://video.example/1", "origin_img_url": "https://video.example/1.jpg",
           "use_thumb": 1, "img_url": "https://cdn.example/thumbs/", "img_name": "song.png"},
          {"name": "Dance", "youtube_link": "https://video.example/2", "origin_img_url": "https://video.example/2.jpg",
           "use_thumb": 0, "img_url": "", "img_name": ""}]})");
    ASSERT_TRUE(info.switches);
    EXPECT_TRUE(info.switches->isUseYouTube);
    EXPECT_FALSE(info.switches->isUseMutiLan);
    EXPECT_TRUE(info.switches->isUseMoreApp);
    EXPECT_FALSE(info.switches->isUsePopUp);
    ASSERT_TRUE(info.moreApp);
    EXPECT_EQ(info.moreApp->packageName, "com.maker.more");
    EXPECT_EQ(info.moreApp->appName, "More");
    // The address is img_url and img_name joined as they stand, so the slash between them has to
    // come from img_url.
    EXPECT_EQ(info.moreApp->appImgInfo, "https://cdn.example/more.png");
    ASSERT_EQ(info.youtubeList.size(), 2u);
    const StructInfo::YoutubeInfo& song = info.youtubeList[0];
    EXPECT_EQ(song.name, "Song");
    EXPECT_EQ(song.videoLink, "https://video.example/1");
    EXPECT_EQ(song.originImgUrl, "https://video.example/1.jpg");
    EXPECT_TRUE(song.useThumb);
    EXPECT_EQ(song.imgURL + song.imgName, "https://cdn.example/thumbs/song.png");
    EXPECT_FALSE(info.youtubeList[1].useThumb);
}

TEST(PackageInfoTest, EmptyOrMistypedPartsAreSkippedAndMistypedValuesReadAsEmpty) {
    // An empty object counts as absent: switches and moreApp stay unset instead of holding default
    // values.
    const PackageInfo empty = Read(R"({"init": {}, "moreApp": {}, "youtube": []})");
    EXPECT_FALSE(empty.switches);
    EXPECT_FALSE(empty.moreApp);
    EXPECT_TRUE(empty.youtubeList.empty());

    const PackageInfo wrong = Read(R"({"init": "on", "moreApp": [1], "youtube": {"name": "x"}})");
    EXPECT_FALSE(wrong.switches);
    EXPECT_FALSE(wrong.moreApp);
    EXPECT_TRUE(wrong.youtubeList.empty());

    // Switches count only as numbers: the text "1" and the literal true both read as false. A null
    // img_url adds nothing to the joined address, which leaves "a.png" alone. In the list, null
    // and 3 are dropped, while the object with a mistyped name stays as an entry with an empty
    // name.
    const PackageInfo values = Read(R"({"init": {"use_youtube": "1", "use_popup": null},
        "moreApp": {"package_name": 7, "img_url": null, "img_name": "a.png"},
        "youtube": [null, {"name": ["x"], "use_thumb": true}, 3]})");
    ASSERT_TRUE(values.switches);
    EXPECT_FALSE(values.switches->isUseYouTube);
    ASSERT_TRUE(values.moreApp);
    EXPECT_EQ(values.moreApp->packageName, "");
    EXPECT_EQ(values.moreApp->appImgInfo, "a.png");
    ASSERT_EQ(values.youtubeList.size(), 1u) << "only objects are entries";
    EXPECT_EQ(values.youtubeList[0].name, "");
    EXPECT_FALSE(values.youtubeList[0].useThumb);

    // These are all valid JSON, so dereferencing the parse result is sound and the refusal comes
    // from PackageInfo::Read.
    for (const char* notAnObject : {"[]", "\"init\"", "1", "null"}) {
        EXPECT_FALSE(PackageInfo::Read(*Json::Parse(notAnObject))) << notAnObject;
    }
}

class TitleScreenTest : public GameTest {
protected:
    void Enter(double seconds = 3) {
        OpenScene("Title");
        Wait(seconds);
    }

    // Has to come before the scene opens. Without it no request is made at all, which is how the
    // offline tests run.
    void GoOnline() { Addresses::packageInfo = server.Url(); }

    void ServePicture(const std::string& path, int width, int height) {
        // One file name serves for every picture, because its bytes are read into the answer
        // before the next call overwrites it.
        const std::string file = dataFolder.Path() + "/made.png";
        Pictures::SavePng(Bitmap(width, height, {40, 120, 200, 255}), file);
        server.Answer(path, {*ReadFile(file)});
    }

    /// A reply with an entry for other apps and one video for each thumbnail address.
    std::string Reply(const std::vector<std::string>& thumbnails, const std::string& moreImage = "more.png") {
        std::string videos;
        for (const std::string& thumb : thumbnails) {
            if (!videos.empty()) videos += ",";
            // Doubled braces are fmt's escape for literal ones; the single pairs take the server's
            // address and the file name. For "a.png" the entry gets the server's root as img_url
            // and "a.png" as img_name.
            videos += fmt::format(R"({{"name": "v", "youtube_link": "https://video.example/", "origin_img_url": "",
                                      "use_thumb": 1, "img_url": "{}", "img_name": "{}"}})",
                                  server.Url("/"), thumb);
        }
        return fmt::format(R"({{"init": {{"use_youtube": 1, "use_multi_lan": 0, "use_more_app": 1, "use_popup": 0}},
            "moreApp": {{"package_name": "com.maker.more", "name": "More", "img_url": "{}", "img_name": "{}"}},
            "youtube": [{}]}})",
                           server.Url("/"), moreImage, videos);
    }

    // False for an object that does not exist as well as for an inactive one, so a false result
    // does not tell the two apart.
    bool IsShown(std::string_view name) {
        const Ref<SceneObject> found = Find(name);
        return found && found->IsActive();
    }

    Ref<CommonMain> Screen() { return Find<CommonMain>("title-screen"); }

    /// Whether cell i shows a picture of the server's, rather than its own.
    bool HasThumbnail(int i) {
        // The size alone decides: a downloaded thumbnail is cropped to 307 x 174, so a cell that
        // kept its own picture must differ from that. The at() call throws if the row has fewer
        // cells than expected.
        const Ref<SceneObject> cell = Find<CellController>("videos")->cellList.at(i);
        const Asset<Sprite>& sprite = cell->Child(0)->GetComponent<Image>()->sprite;
        return sprite && sprite->GetTexture() && sprite->GetTexture()->Size() == Vec2(307, 174);
    }

    // Google Test builds a new fixture for each test, so answers and recorded requests do not
    // carry over between tests, though they do between scenes opened within one.
    LoopbackServer server;
};

TEST_F(TitleScreenTest, OfflineItShowsTheDinosaurAndTheStartButtonAndAsksNobody) {
    Enter();
    // Nothing traced under "http" means that no request was even tried, which is stronger than one
    // that failed unseen.
    EXPECT_THAT(Traced("http"), IsEmpty());
    EXPECT_TRUE(IsShown("title"));
    EXPECT_TRUE(IsShown("SpineAnimationObj"));
    EXPECT_TRUE(IsShown("start"));
    for (const char* hidden : {"more-apps", "videos", "internet-fail", "panel/egg"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
}

TEST_F(TitleScreenTest, TheReplyFillsTheRowAndTheEntryWithCroppedPictures) {
    GoOnline();
    ServePicture("/more.png", 120, 120);
    ServePicture("/a.png", 640, 360);
    ServePicture("/b.png", 480, 310);
    // Both sides exceed the 307 x 174 of the finished thumbnail, yet the picture is refused below,
    // so the crop needs more than its own size.
    ServePicture("/small.png", 320, 180);
    server.Answer("/broken.png", {"not a picture"});
    // Cells follow the order of this list, which the indices below rely on. No answer is set for
    // "missing.png", while "broken.png" arrives but cannot be decoded.
    server.Answer(RPC, {Reply({"a.png", "b.png", "small.png", "missing.png", "broken.png"})});
    Enter();

    // An assertion that stops the test, because the next lines index the first request.
    ASSERT_THAT(server.Requests(RPC), SizeIs(1));
    EXPECT_EQ(server.Requests(RPC)[0].method, "POST");
    EXPECT_EQ(server.Requests(RPC)[0].body, "package=com.tovan.tendinoislands&os=0");
    EXPECT_TRUE(Screen()->IsLoadingCompleted());
    EXPECT_EQ(Screen()->PackageName(), "com.maker.more");
    EXPECT_EQ(Screen()->AppName(), "More");
    EXPECT_EQ(Screen()->AppImgInfo(), server.Url("/more.png"));

    EXPECT_TRUE(IsShown("videos"));
    EXPECT_TRUE(IsShown("more-apps"));
    EXPECT_FALSE(IsShown("panel/egg"));
    ASSERT_THAT(Find<CellController>("videos")->cellList, SizeIs(5));
    EXPECT_TRUE(HasThumbnail(0));
    EXPECT_TRUE(HasThumbnail(1)) << "just large enough";
    EXPECT_FALSE(HasThumbnail(2)) << "too small for the crop";
    EXPECT_FALSE(HasThumbnail(3)) << "not served";
    EXPECT_FALSE(HasThumbnail(4)) << "no picture";
    const Asset<Sprite>& entry = Find("more-apps")->Find("icon")->GetComponent<Image>()->sprite;
    ASSERT_TRUE(entry && entry->GetTexture());
    // The picture of the entry keeps its full 120 x 120, unlike the thumbnails.
    EXPECT_EQ(entry->GetTexture()->Size(), Vec2(120));
}

TEST_F(TitleScreenTest, OnlyWebAddressesAreDownloaded) {
    GoOnline();
    server.Answer(RPC, {R"({"moreApp": {"package_name": "p", "img_url": "file:///etc/", "img_name": "passwd"},
        "youtube": [{"use_thumb": 0, "origin_img_url": "ftp://example/a.png", "youtube_link": "file:///etc/passwd"},
                    {"use_thumb": 1, "img_url": "javascript:", "img_name": "x"}]})"});
    Enter();
    // A download would add an "http" line without the RPC path, so this catches an attempt at any
    // of the three addresses.
    for (const std::string& line : Traced("http")) EXPECT_THAT(line, HasSubstr(RPC)) << "the request alone";
    ASSERT_THAT(Find<CellController>("videos")->cellList, SizeIs(2));
    EXPECT_FALSE(HasThumbnail(0));
    EXPECT_TRUE(IsShown("start"));
    Tap(Find<CellController>("videos")->cellList[0]);
    Wait(0.5);
    // The tap does pass the address on to the host, which shows that the cell reacted; the empty
    // "open" trace then shows that the address was turned down there.
    EXPECT_THAT(Traced("host"), Contains(HasSubstr("file:///etc/passwd"))) << "the cell was tapped";
    EXPECT_THAT(Traced("open"), IsEmpty());
}

TEST_F(TitleScreenTest, AFailedOrUnreadableReplyShowsTheFailurePanelAndLeavesTheLoading) {
    // Short enough for the silent case to time out within the two seconds that Enter waits below.
    Network::Get().limits.seconds = 0.5f;
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
        bool isSilent = false;
    };
    // Each case isolates one cause. The error status comes with a body that is valid JSON, and the
    // huge reply is well formed too, with 2 << 20 = 2,097,152 letters in a part whose wrong type
    // alone would be tolerated.
    const std::vector<Case> cases = {
        {"garbage", {"<html>oops</html>"}},
        {"an array", {"[1, 2]"}},
        {"an error status", {"{}", 500}},
        {"huge", {R"({"init": ")" + std::string(2 << 20, 'x') + R"("})"}},
        {"silence", {}, true},
    };
    GoOnline();
    for (const Case& test : cases) {
        if (test.isSilent) {
            server.StaySilent(RPC);
        } else {
            server.Answer(RPC, test.reply);
        }
        Enter(2);
        EXPECT_FALSE(Screen()->IsLoadingCompleted()) << test.name;
        EXPECT_TRUE(IsShown("internet-fail")) << test.name;
        EXPECT_FALSE(IsShown("panel/egg")) << test.name;
        // Exactly one error per case; taking it here leaves none to be counted in the next turn.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RPC_ERROR -- "))) << test.name;
    }
}

TEST_F(TitleScreenTest, WrongTypesInAReadableReplyLeaveOnlyTheRowsOut) {
    GoOnline();
    // The line between failure and success is the outermost value: an object with mistyped parts
    // still completes the loading, whereas the array in the test above brings up the failure
    // panel.
    server.Answer(RPC, {R"({"init": [1], "moreApp": "com.maker.more", "youtube": {"name": 3}})"});
    Enter();
    EXPECT_TRUE(Screen()->IsLoadingCompleted());
    EXPECT_FALSE(IsShown("internet-fail"));
    EXPECT_FALSE(IsShown("more-apps"));
    EXPECT_FALSE(IsShown("videos"));
    EXPECT_TRUE(IsShown("start"));
}

TEST_F(TitleScreenTest, StartNarratesThenFadesAndLoadsTheDinosaursOwnSceneASecondLater) {
    Enter();
    Tap(Find("start"));
    const double pressed = Time::Now();
    // Sent while the narration of the first press is still playing; the sound count below shows
    // that it had no effect.
    Tap(Find("start"));
    ASSERT_TRUE(WaitForTrace("fade out 1", 4));
    const double faded = Time::Now();
    EXPECT_EQ(CountTraced("sound", "shell/title/title#start."), 1) << "a second press is ignored";
    EXPECT_GT(faded - pressed, 1.5) << "the narration comes first";
    // The test content lacks the dinosaur's scene, so the attempt to prepare it leaves this
    // message and MainScene is loaded instead.
    ASSERT_TRUE(WaitForTrace("there is no scene '01Microraptor'", 0.1)) << "prepared as the fade begins";
    // This also lets 0.9 seconds pass, so together with the next wait it pins the change of scene
    // to roughly a second or more after the fade began.
    EXPECT_FALSE(WaitForTrace("scene MainScene", 0.9));
    ASSERT_TRUE(WaitForTrace("scene MainScene", 3));
    // The flag is static and outlives the scene, so a false left behind would carry over into the
    // next one.
    EXPECT_TRUE(CustomButton::isEnable);
}

TEST_F(TitleScreenTest, TouchingTheDinosaurRestartsItsCallAndItsAnimation) {
    Enter();
    // Unlike the start button, a second touch right after the first is not ignored: both the
    // animation and the call count two starts.
    Tap(Find("SpineAnimationObj"));
    Tap(Find("SpineAnimationObj"));
    EXPECT_EQ(CountTraced("anim", "SpineAnimationObj 2"), 2);
    EXPECT_EQ(CountTraced("sound", "cast/microraptor/voice#call"), 2);
}

TEST_F(TitleScreenTest, TheBotPlaysItOfflineAndOnlineOnToTheDinosaursScene) {
    ServePicture("/a.png", 640, 360);
    // The offline turn has to come first, because the address set by GoOnline stays for the later
    // turns. Those two make the two requests counted at the end.
    const std::vector<std::string> replies = {"", Reply({"a.png"}), R"({"init": 1, "moreApp": [], "youtube": [7]})"};
    for (size_t i = 0; i < replies.size(); ++i) {
        if (!replies[i].empty()) {
            GoOnline();
            server.Answer(RPC, {replies[i]});
        }
        OpenScene("Title");
        solver.SolveScene();
        EXPECT_EQ(Scenes::Current(), "MainScene") << i;
        // The trace keeps growing over the turns, so the expected count is 1, 2 and then 3.
        EXPECT_EQ(CountTraced("warning", "there is no scene '01Microraptor'"), int(i) + 1) << i;
    }
    EXPECT_THAT(server.Requests(RPC), SizeIs(2));
}

TEST_F(TitleScreenTest, BehindAFailedRequestTheBotCanOnlyEndTheGame) {
    Network::Get().limits.seconds = 0.5f;
    GoOnline();
    server.StaySilent(RPC);
    OpenScene("Title");
    // With the start button out of reach behind the failure panel, the run ends in a quit and not
    // in another scene.
    solver.Solve();
    EXPECT_EQ(CountTraced("quit", ""), 1);
    EXPECT_TRUE(Find("internet-fail")->IsActive());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RPC_ERROR -- ")));
}

TEST_F(TitleScreenTest, TheBackKeyTogglesTheExitPopupUntilStartIsPressed) {
    Enter();
    const auto popup = Find<PopUpPanel>("exit");
    PressBack();
    EXPECT_TRUE(popup->isShowingPopUp);
    PressBack();
    EXPECT_FALSE(popup->isShowingPopUp);
    Tap(Find("start"));
    // Comes during the narration, before the fade, so the title scene and its popup are still
    // there to be checked.
    PressBack();
    EXPECT_FALSE(popup->isShowingPopUp);
}

}  // namespace
