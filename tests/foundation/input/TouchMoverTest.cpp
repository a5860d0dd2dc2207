/*
 * Drags a piece with the simulated finger and checks when TouchMover accepts, limits or drops the
 * touch. The owner steers it through callbacks: the condition decides at the start, the moved
 * action places the piece, and the end and pause actions are counted here. SetInit has to come
 * before touches count.
 */
#include "foundation/input/TouchMover.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

class TouchMoverTest : public EngineTest {
protected:
    TouchMoverTest() {
        LoadScene(R"(
- {name: piece, position: [100, 100], TouchMover: {}}
- {name: control, position: [1200, 600], RectTransform: {size: [100, 100]}, Image: {}}
)");
        mover = Find<TouchMover>("piece");
    }

    void Init() {
        mover->SetInit();
        // Lets the owner refuse a touch by where it begins; a start at y 20 fails and one at y 100
        // passes.
        mover->onTouchBeganCondition = {mover, [this] { return mover->touchPos.y > 50; }};
        mover->onTouchMovedAction = {mover, [this] { mover->SetObjSetDeltaTouchPos({{0, 0}, {300, 300}}); }};
        mover->onTouchEndAction = {mover, [this] { ++ends; }};
        mover->onPauseAction = {mover, [this] { ++pauses; }};
        mover->SetTouchEnable(true);
    }
    Vec2 Place() const { return mover->object->LocalPosition(); }

    Ref<TouchMover> mover;
    int ends = 0;
    int pauses = 0;
};

TEST_F(TouchMoverTest, DragsWithinItsAreaUnlessTheOwnerOrTheUiRefuses) {
    Init();
    // Begins on the control, so the interface takes this touch and the piece must stay.
    finger.Drag({1200, 600}, {1000, 600}, 0.1);
    finger.Drag({500, 20}, {600, 200}, 0.1);
    EXPECT_EQ(Place(), Vec2(100, 100));
    EXPECT_EQ(ends, 0);

    finger.Drag({500, 100}, {560, 700}, 0.1);
    EXPECT_NEAR(Place().x, 160, 0.01);
    // The finger moved by 60 and 600: x goes from 100 to 160, while y would reach 700 and is held
    // at 300.
    EXPECT_EQ(Place().y, 300);
    EXPECT_EQ(ends, 1);
}

TEST_F(TouchMoverTest, APauseDropsTheDrag) {
    Init();
    finger.Down({500, 100});
    Util::instance()->PauseAll();
    Step(3);
    Util::instance()->ResumeAll();
    // Moving on after the pause must not revive the drag, nor may the release count as its end.
    finger.MoveTo({600, 100});
    finger.Up();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Place(), Vec2(100, 100));
}

TEST_F(TouchMoverTest, OnlyTheLastReturnHappens) {
    Init();
    mover->SetObjToReturnPos({1, 1}, {mover, [this] { ends += 10; }}, 1);
    mover->SetObjToReturnPos({2, 2}, {mover, [this] { ++ends; }}, 0.5f);
    Wait(2);
    EXPECT_EQ(Place(), Vec2(2, 2));
    // The replaced return would have added 10, so the count also shows that its callback never
    // ran.
    EXPECT_EQ(ends, 1);
}

TEST_F(TouchMoverTest, DoesNothingBeforeItIsSetUp) {
    mover->onTouchEndAction = {mover, [this] { ++ends; }};
    mover->SetTouchEnable(true);
    Tap({500, 100});
    EXPECT_EQ(ends, 0);
}

}  // namespace
