/*
 * Feeds fingers, mouse buttons and the wheel into the input system and checks the events that
 * InputController raises from them. The fixture writes the name of each gesture event into a list,
 * so the tests compare both which events came and in what order. It also keeps the record handed
 * out by the latest press, through which position, movement and hold state are read. The last test
 * looks one level lower, at how a finger stands in for the left mouse button.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "foundation/input/InputController.h"
#include "support/EngineTest.h"

namespace {

class InputControllerTest : public EngineTest {
protected:
    InputControllerTest() {
        Note(input->pressed, "pressed");
        Note(input->released, "released");
        Note(input->tapped, "tapped");
        Note(input->startedDrag, "startedDrag");
        Note(input->dragged, "dragged");
        Note(input->startedHold, "startedHold");
        input->pressed.Listen(input, [this](const PointerRef& record) { pointer = record; });
    }

    template <class Event>
    void Note(Event& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event fires.
        event.Listen(input, [this, name] { events.push_back(name); });
    }
    void Send(InputEvent event) {
        // Positions are given in screen units and converted to window ones here; a wheel event is
        // left out, as its value is not a place.
        if (event.kind != InputEvent::Kind::Wheel) event.position = Screen::ToWindow(event.position);
        InputSystem::Get().Push(event);
        // Each event gets a frame of its own, so a press and its release are never handled
        // together.
        Step();
    }

    Ref<InputController> input = InputController::Instance();
    std::vector<std::string> events;
    PointerRef pointer;
};

TEST_F(InputControllerTest, TellsAFingersGesturesApartByDistanceAndRealTime) {
    struct Case {
        float distance;
        int frames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {4, 11, {"pressed", "tapped", "released"}},
        {4, 12, {"pressed", "released"}},
        {5, 2, {"pressed", "startedDrag", "dragged", "released"}},
        {4, 100, {"pressed", "startedHold", "released"}},
    };
    // With the time scale at zero the game clock stands still, so a hold can be recognised only if
    // real time is measured.
    Time::SetScale(0);
    for (const Case& one : cases) {
        events.clear();
        finger.Down({100, 100});
        finger.MoveTo({100 + one.distance, 100});
        // The press and the move take one frame each, so a case of 11 frames waits 9 more. The
        // cases put the limits between 11 and 12 frames for a tap and between 4 and 5 pixels for a
        // drag.
        Step(one.frames - 2);
        finger.Up();
        EXPECT_EQ(events, one.expected) << one.distance << " pixels in " << one.frames << " frames";
    }
}

TEST_F(InputControllerTest, AFingersRecordFollowsItAndThenStays) {
    finger.Down({100, 100});
    finger.MoveTo({110, 100});
    EXPECT_EQ(pointer->delta, Vec2(10, 0));
    EXPECT_FLOAT_EQ(pointer->flickVelocity.x, 8);
    finger.MoveTo({112, 100});
    // A slow step of 2 pixels clears the flick left by the 10 pixels before it, so stopping before
    // the release does not count as a flick.
    EXPECT_EQ(pointer->flickVelocity, Vec2(0));
    finger.Up();
    EXPECT_EQ(input->activeTouchCount(), 0);

    // A new touch must get a record of its own, or a listener that kept the old one would see it
    // change.
    const PointerRef first = pointer;
    Tap({500, 500});
    EXPECT_EQ(first->startPosition, Vec2(100, 100));
    EXPECT_EQ(first->currentPosition, Vec2(112, 100));
    EXPECT_EQ(first->totalMovement, 12);
}

TEST_F(InputControllerTest, TwoFingersPinchOnceOneDrags) {
    int pinches = 0;
    input->pinched.Listen(input, [&] { ++pinches; });
    Finger second(*this, 1);
    finger.Down({100, 100});
    second.Down({300, 100});
    EXPECT_EQ(pinches, 0);
    second.MoveTo({320, 100});
    Step(2);
    // The move and the two idle frames after it give one pinch each: a still finger goes on
    // pinching once the gesture has begun.
    EXPECT_EQ(pinches, 3);
}

TEST_F(InputControllerTest, AMouseButtonHoldsThenDragsAndStartsAfreshWithTheNextPress) {
    Send(InputEvent::MouseDown(MouseButton::Left, {100, 100}));
    Wait(1);
    // One pixel is enough to turn the held mouse press into a drag, after which wasHold still
    // tells that there was a hold.
    Send(InputEvent::MouseMove({101, 100}));
    Send(InputEvent::MouseUp(MouseButton::Left, {101, 100}));
    EXPECT_THAT(events, ElementsAre("pressed", "startedHold", "startedDrag", "dragged", "released"));
    EXPECT_TRUE(pointer->wasHold && !pointer->isHold);

    const PointerRef first = pointer;
    events.clear();
    Send(InputEvent::MouseDown(MouseButton::Left, {300, 100}));
    Send(InputEvent::MouseUp(MouseButton::Left, {300, 100}));
    EXPECT_THAT(events, ElementsAre("pressed", "tapped", "released"));
    // Unlike a finger, the mouse reuses its record, so the next press has to reset it.
    EXPECT_EQ(pointer, first);
    EXPECT_FALSE(pointer->wasHold);

    float zoom = 0;
    input->spunWheel.Listen(input, [&](WheelInfo wheel) { zoom += wheel.zoomAmount; });
    Send(InputEvent::Wheel(2));
    // The extra frame would double the zoom if the wheel's movement were reported twice.
    Step();
    EXPECT_EQ(zoom, 2);
}

TEST_F(InputControllerTest, WithoutAMouseThePrimaryFingerIsAlsoTheLeftButton) {
    using E = InputEvent;
    ASSERT_TRUE(Input::IsMouseSimulatedFromTouches());
    // The finger is turned into a mouse only when the device has none, even with simulation
    // switched on.
    InputSystem::Get().isMousePresent = false;
    Send(E::FingerDown(7, {200, 100}));
    EXPECT_TRUE(Input::MouseButtonWentDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(200, 100));
    Send(E::FingerDown(8, {600, 100}));
    Send(E::FingerMove(7, {220, 100}));
    EXPECT_TRUE(Input::IsMouseButtonHeld(MouseButton::Left));
    EXPECT_FALSE(Input::IsMouseButtonHeld(MouseButton::Right));
    EXPECT_EQ(Input::MousePosition(), Vec2(220, 100)) << "the second finger is not the mouse";
    // The first finger's release lifts the simulated button although the second is still down.
    Send(E::FingerUp(7, {220, 100}));
    EXPECT_TRUE(Input::MouseButtonWentUp(MouseButton::Left));
    Send(E::FingerUp(8, {600, 100}));

    // Where a mouse is present, a finger is only a finger, so the controller hears each press once.
    InputSystem::Get().isMousePresent = true;
    events.clear();
    Send(E::FingerDown(9, {200, 100}));
    EXPECT_FALSE(Input::MouseButtonWentDown(MouseButton::Left));
    Send(E::FingerUp(9, {200, 100}));
    EXPECT_THAT(events, ElementsAre("pressed", "tapped", "released"));
}

}  // namespace
