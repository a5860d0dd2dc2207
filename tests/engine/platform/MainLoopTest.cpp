/*
 * Feeds SDL events to the platform layer and checks what the engine makes of them. One test runs
 * the real main loop, in which a component posts window and quit events from its own updates and
 * logs the order of what follows. The others pump a few events by hand, run one frame and read the
 * input state.
 */
#include <thread>

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

void Post(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PostWindowEvent(Uint8 what) {
    Post({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

/// Has the window minimised in its second frame and restored a little later, and quits in its fourth.
class Visitor : public Component {
public:
    std::vector<std::string> log;

    void Update() override {
        log.push_back("frame");
        if (Time::Frame() == 2) PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (Time::Frame() == 4) Post({.type = SDL_QUIT});
    }

    void OnApplicationPause(bool isPaused) override {
        log.push_back(isPaused ? "away" : "back");
        Preferences::SetInt("reports", int(log.size()));
        if (!isPaused || Time::Frame() != 2) return;
        // No frame runs in the background, so the restoring event must come from another thread,
        // which SDL_PushEvent allows. The frame check keeps the pause caused by quitting from
        // starting a second one.
        _user = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            PostWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    }

private:
    std::jthread _user;
};

class MainLoopTest : public EngineTest {
protected:
    /// Twice as wide as the screen's shape, so that there are bars left and right.
    MainLoopTest() { OpenWindow(1280, 360); }

    void Deliver(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) Post(event);
        // The events must be pumped before the frame runs, because the input is read as that frame
        // saw it.
        EventPump(*engine, *Window::Current()).Pump();
        Step();
    }
};

TEST_F(MainLoopTest, NoFrameRunsWhileMinimisedAndQuittingPassesThroughTheBackground) {
    const auto visitor = Spawn<Visitor>();
    RunMainLoop(*engine, *Window::Current(), [&] { visitor->log.push_back("shown"); });
    // The callback runs once, after the first frame. Nothing comes between away and back, and
    // quitting reports away a second time.
    EXPECT_THAT(visitor->log, ElementsAre("frame", "shown", "frame", "away", "back", "frame", "frame", "away"));
    EXPECT_GE(Time::RealNow(), 0.1);
    Restart();
    // The eighth log entry is the pause on quitting, so reading 8 after a restart shows that a
    // value set that late is still stored.
    EXPECT_EQ(Preferences::GetInt("reports"), 8);
}

TEST_F(MainLoopTest, AFingerIsOnePressWhereThePictureIs) {
    Deliver({{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 5, .x = 0.375f, .y = 0.25f}},
             {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}}});
    EXPECT_THAT(Input::Touches(), SizeIs(1));
    // The picture is 640 wide with bars of 320. The finger is at pixel (480, 90), so 160 into the
    // picture and 270 above the bottom; doubled to the screen's units that is (320, 540).
    EXPECT_EQ(Input::PointerPosition(), Vec2(320, 540));
    // SDL also sends a mouse press made from the touch, marked by its mouse id. Counting it would
    // make one finger two presses.
    EXPECT_FALSE(Input::IsMouseButtonHeld(MouseButton::Left));

    Deliver({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    // Losing the focus ends the press, though no finger-up event came.
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(MainLoopTest, AClickIsNoTouchAndTheBackKeyIsEscape) {
    Deliver({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 480, .y = 90}},
             {.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID}},
             {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_AC_BACK}}}});
    EXPECT_TRUE(Input::MouseButtonWentDown(MouseButton::Left));
    EXPECT_EQ(Input::PointerPosition(), Vec2(320, 540));
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
}

}  // namespace
