/*
 * Pushes raw input events into an InputState and checks what it reports frame by frame. Events
 * queue up between calls of BeginFrame(), which works off as many as one frame can show without
 * losing the start or end of a press. The tables give exact sequences; the last test pushes random
 * events and checks only the rules that must hold for any order.
 */
#include <map>
#include <random>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace {

using E = InputEvent;
constexpr MouseButton LEFT = MouseButton::Left;

/// The presses of the frames to come until nothing changes, as "id phase x", with a star on the primary one.
std::string Frames(InputState& input) {
    // Indexed by the phase's number, so the order must match that of TouchPhase.
    constexpr const char* PHASES[] = {"began", "moved", "still", "ended", "canceled"};
    std::string text;
    for (bool changed = true; changed;) {
        input.BeginFrame();
        std::string frame;
        changed = false;
        for (const Touch& press : input.Presses()) {
            // A frame without presses, or with only still ones, ends the loop and is left out of
            // the text; a finger that is never lifted therefore does not keep it running.
            changed |= press.phase != TouchPhase::Stationary;
            // The primary press is recognised by its address, since Primary() points into the list
            // that Presses() returns.
            frame += fmt::format("{}{}{} {} {}", frame.empty() ? "" : ", ", &press == input.Primary() ? "*" : "",
                                 press.fingerId, PHASES[int(press.phase)], press.position.x);
        }
        if (changed) text += "[" + frame + "]";
    }
    return text;
}

TEST(InputState, EventsOfOneFrameAreSpreadSoThatNoPressIsLost) {
    // Reported finger ids count from 0 whatever the event's id: 77 comes out as 0, and finger 8 is
    // 1 beside finger 7 but 0 after it. The mouse buttons are -1 and -2, and the right one is not
    // primary. In the quick swipe, the move to 2 is absorbed by the release at 3, because only the
    // beginning needs a frame of its own.
    const struct {
        const char* name;
        bool multiTouch;
        std::vector<InputEvent> events;
        const char* frames;
    } cases[] = {
        {"quick swipe",
         true,
         {E::FingerDown(77, {1, 0}), E::FingerMove(77, {2, 0}), E::FingerUp(77, {3, 0})},
         "[*0 began 1][*0 ended 3]"},
        {"two quick taps",
         false,
         {E::FingerDown(7, {1, 0}), E::FingerUp(7, {1, 0}), E::FingerDown(8, {2, 0}), E::FingerUp(8, {2, 0})},
         "[*0 began 1][*0 ended 1][*0 began 2][*0 ended 2]"},
        {"two fingers",
         true,
         {E::FingerDown(7, {1, 0}), E::FingerDown(8, {2, 0}), E::FingerUp(7, {1, 0})},
         "[*0 began 1, 1 began 2][*0 ended 1, 1 still 2]"},
        {"second finger ignored to its end",
         false,
         {E::FingerDown(7, {1, 0}), E::FingerDown(8, {2, 0}), E::FingerUp(7, {1, 0}), E::FingerMove(8, {3, 0})},
         "[*0 began 1][*0 ended 1]"},
        {"lost release",
         true,
         {E::FingerDown(7, {1, 0}), E::FingerDown(7, {2, 0})},
         "[*0 began 1][*0 canceled 1][*0 began 2]"},
        {"click, then the mouse moves on",
         true,
         {E::MouseDown(LEFT, {1, 0}), E::MouseUp(LEFT, {1, 0}), E::MouseMove({9, 0})},
         "[*-1 began 1][*-1 ended 1]"},
        {"right button",
         true,
         {E::MouseDown(MouseButton::Right, {1, 0}), E::MouseMove({2, 0})},
         "[-2 began 1][-2 moved 2]"},
        {"strays", true, {E::FingerMove(7, {1, 0}), E::FingerUp(7, {1, 0}), E::MouseUp(LEFT, {1, 0})}, ""},
    };
    for (const auto& c : cases) {
        InputState input;
        input.multiTouch = c.multiTouch;
        for (const InputEvent& event : c.events) input.Push(event);
        EXPECT_EQ(Frames(input), c.frames) << c.name;
    }
}

TEST(InputState, AKeyTapTakesTwoFramesAndIgnoresRepeats) {
    InputState input;
    for (const InputEvent& event : {E::KeyDown(Key::Escape), E::KeyDown(Key::Escape), E::KeyUp(Key::Escape)}) {
        input.Push(event);
    }
    // Taken once and read after each frame, so the reference has to follow the state.
    const InputState::KeyState& key = input.StateOf(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(key.wentDown && key.held && !key.wentUp);
    input.BeginFrame();
    EXPECT_TRUE(!key.wentDown && !key.held && key.wentUp);
    input.BeginFrame();
    EXPECT_FALSE(key.wentDown || key.held || key.wentUp);
}

TEST(InputState, LeavingCancelsPressesAndDropsKeysWithoutARelease) {
    InputState input;
    input.Push(E::FingerDown(7, {1, 0}));
    input.Push(E::MouseDown(LEFT, {2, 0}));
    input.Push(E::KeyDown(Key::Escape));
    input.BeginFrame();

    // Goes down and is canceled within the same frame, so it never becomes a press and only the
    // finger and the mouse from before are reported.
    input.Push(E::FingerDown(8, {3, 0}));
    input.Push(E::CancelAll());
    // The cancellation has already dropped the key, so this late release must not count as one.
    input.Push(E::KeyUp(Key::Escape));
    input.BeginFrame();
    ASSERT_EQ(input.Presses().size(), 2u);
    for (const Touch& press : input.Presses()) EXPECT_EQ(press.phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.StateOf(Key::Escape).held || input.StateOf(Key::Escape).wentUp);
    EXPECT_EQ(Frames(input), "");
}

TEST(InputState, ASlappingHandNeverLeavesAPressStuckOrUnpaired) {
    constexpr int FINGERS = 10;
    InputState input;
    // A fixed seed, so that a failure repeats.
    std::mt19937 random(1);
    std::map<int, bool> isDown;
    int presses = 0;
    const auto frame = [&] {
        input.BeginFrame();
        for (const Touch& press : input.Presses()) {
            // A press begins exactly when its id was not down before; an id seen for the first
            // time starts as false in the map.
            ASSERT_EQ(isDown[press.fingerId], press.phase != TouchPhase::Began);
            isDown[press.fingerId] = !press.IsOver();
            presses += press.phase == TouchPhase::Began;
        }
        // Whatever is down must still be listed, so no press vanishes without having ended.
        for (const auto& [id, down] : isDown) ASSERT_TRUE(!down || input.Find(id));
    };

    for (int i = 0; i < 20000; ++i) {
        const int finger = random() % FINGERS;
        const glm::vec2 at{random() % 100, random() % 100};
        const InputEvent events[] = {E::FingerDown(finger, at), E::FingerMove(finger, at), E::FingerUp(finger, at),
                                     E::FingerCancel(finger),   E::MouseDown(LEFT, at),    E::MouseMove(at),
                                     E::MouseUp(LEFT, at)};
        input.Push(random() % 2000 == 0 ? E::CancelAll() : events[random() % std::size(events)]);
        // Switches in the middle of gestures too, when some fingers are down and others are being
        // ignored.
        if (random() % 300 == 0) input.multiTouch = !input.multiTouch;
        // About every second event gets a frame, so several often pile up in between. The macro is
        // needed because a fatal failure inside the lambda leaves only the lambda.
        if (random() % 2 == 0) ASSERT_NO_FATAL_FAILURE(frame());
    }
    for (int finger = 0; finger < FINGERS; ++finger) input.Push(E::FingerUp(finger, {}));
    input.Push(E::MouseUp(LEFT, {}));
    // Enough frames to work off what is still queued after everything has been released.
    for (int i = 0; i < 60; ++i) frame();

    // Keeps the test from passing merely because hardly any press came through.
    EXPECT_GT(presses, 1000);
    EXPECT_TRUE(input.Presses().empty());
    EXPECT_EQ(input.Primary(), nullptr);
}

}  // namespace
