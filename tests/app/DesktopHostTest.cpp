/*
 * Calls the host bridge by method name, as the game would, and checks the trace for what the
 * desktop opens in answer. Most of the tests need only a scene with a camera, and the trace is
 * cleared between calls so that each answer is seen alone. The last two tests also step frames,
 * because the notice and the film appear some time after the call that asks for them.
 */
#include <algorithm>
#include <thread>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/graphics/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedDevice.h"
#include "playtest/fixture/GameTest.h"

namespace {

class DesktopHostTest : public GameTest {
protected:
    DesktopHostTest() { LoadScene("- {name: camera, Camera: {}}"); }

    // Clearing first makes the result hold only what this one call opened; an empty list means the
    // address was turned down.
    std::vector<std::string> Opened(const std::string& method, const std::string& argument) {
        trace.clear();
        HostBridge::Call(method, {argument});
        return Traced("open");
    }
};

// Addresses with http or https go out unchanged, while a path that starts with a slash is looked
// up under `module`. A path that climbs out with `..` and the schemes `file:` and `javascript:`
// open nothing, whichever method is called.
TEST_F(DesktopHostTest, OpensWebAddressesAndTheGamesOwnPagesOnly) {
    const struct {
        const char* method;
        const char* argument;
        std::vector<std::string> opened;
    } cases[] = {
        {"openWebView", "https://site.example/terms.html", {"https://site.example/terms.html"}},
        {"openWebView",
         "/privacy_policy/ostrel_privacy_policy_ko.html",
         {"module/privacy_policy/ostrel_privacy_policy_ko.html"}},
        {"openWebView", "/../offline-reply.json", {}},
        {"openWebView", "file:///etc/passwd", {}},
        {"showYoutube", "https://video.example/watch?v=1", {"https://video.example/watch?v=1"}},
        {"nativeFunctionJniYoutube", "javascript:alert(1)", {}},
        {"openWebAppView", "http://site.example/app", {"http://site.example/app"}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(Opened(expected.method, expected.argument), expected.opened)
            << expected.method << " " << expected.argument;
    }
}

// Without a store there is a warning and nothing opens. The store is set before the restart, and
// the scene is loaded again after it.
TEST_F(DesktopHostTest, ShowsAppsOnTheStoreThatIsSet) {
    EXPECT_THAT(Opened("showAppPage", "com.example.app"), IsEmpty());
    EXPECT_THAT(Traced("warning"), Contains(HasSubstr("no store")));

    settings.store = "https://store.example";
    Restart();
    LoadScene("- {name: camera, Camera: {}}");
    EXPECT_THAT(Opened("showAppPage", "com.example.app"),
                ElementsAre("https://store.example/store/apps/details?id=com.example.app"));
    // Cleared by hand, since this call goes without an argument and so not through `Opened`. The
    // game's own identifier then takes the argument's place.
    trace.clear();
    HostBridge::Call("showAppPage");
    EXPECT_THAT(Traced("open"),
                ElementsAre("https://store.example/store/apps/details?id=" + Application::Identifier()));
    // The `&` and `=` are escaped, so that they stay part of the identifier and do not start a
    // second parameter.
    EXPECT_THAT(Opened("moreApp", "com.example.app&x=1"),
                ElementsAre("https://store.example/store/apps/details?id=com.example.app%26x%3D1"));
}

TEST_F(DesktopHostTest, WithoutABrowserAPageSaysOnScreenThatItCannotOpen) {
    static_cast<SimulatedDevice&>(Platform::Get().GetDevice()).hasBrowser = false;
    HostBridge::Call("openWebView", {"/privacy_policy/ostrel_privacy_policy_ko.html"});
    EXPECT_FALSE(Find("page-notice")) << "it is told in a later frame";
    Step();
    ASSERT_TRUE(Find("page-notice"));
    EXPECT_EQ(Find("message")->GetComponent<Text>()->text, "There is no web browser here to open the page.");

    // The second failure comes after a wait of 2. After another 2 the notice is still there, and
    // after 2 more it is gone, so its time is counted from the latest failure.
    Wait(2);
    HostBridge::Call("openWebView", {"https://site.example/terms.html"});
    Wait(2);
    // An attempt is traced even when there is no browser to take it.
    EXPECT_EQ(CountTraced("open", ""), 2);
    EXPECT_TRUE(Find("page-notice")) << "a second failure keeps the one notice longer";
    Wait(2);
    EXPECT_FALSE(Find("page-notice"));
}

// The film may appear only once its pictures have been sent, so the test records the largest
// upload of any single frame from the request to the film's first frames, and holds it against the
// streaming budget.
TEST_F(DesktopHostTest, InAWindowTheIntroFilmFollowsOnceItsPicturesAreOnTheGraphicsCard) {
    OpenWindow(1280, 720);
    Graphics::SetDrawing(true);
    Step();
    HostBridge::Call("showIntroVideo");
    EXPECT_FALSE(Find("intro-film"));
    // Other pictures may be on their way meanwhile, a budget a frame in whole rows; a page of the film drawn before it
    // had arrived would go up whole, megabytes in one frame.
    constexpr size_t ROWS_OVER = 4096 * sizeof(Color32);
    // The film waits for its pictures for `SENDING_LIMIT` on the clock of the frames, and they are decoded in real time
    // meanwhile: short frames give a slow machine time enough.
    framesPerSecond = 1000;
    size_t mostInAFrame = 0;
    // Ends when the film appears or after 20000 frames, which with the sleep of 1 ms take at least
    // 20 s of real time.
    for (int tries = 0; tries < 20000 && !Find("intro-film"); ++tries) {
        // The count of bytes keeps growing, so the difference across one step is that frame's
        // share.
        const size_t before = Graphics::Stats().bytesUploaded;
        Step();
        mostInAFrame = std::max(mostInAFrame, Graphics::Stats().bytesUploaded - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Find("intro-film"));
    EXPECT_FALSE(Find("intro-film-load"));
    // One more frame is measured with the film in the scene, where a page that had not arrived
    // would be sent whole.
    const size_t before = Graphics::Stats().bytesUploaded;
    Step();
    mostInAFrame = std::max(mostInAFrame, Graphics::Stats().bytesUploaded - before);
    // The budget may be overrun by one row at most, here taken as 4096 pixels wide.
    EXPECT_LE(mostInAFrame, PageStreamer::UPLOAD_BUDGET + ROWS_OVER);
    EXPECT_TRUE(WaitForTrace("intro#title", 1));
}

}  // namespace
