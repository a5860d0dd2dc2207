/*
 * Plays a painting round without a finger: stamps are fed straight to the painter's onStamp, and
 * the tests read back the colour, the hint and the count of finishes. The fixture builds both
 * components on one object, and each test calls Begin before it stamps.
 */
#include "shell/kits/PaintingRound.h"
#include "support/EngineTest.h"

namespace {

/// A round of three touches over a painter that is fed stamps by hand, with three colours and a hint.
class PaintingRoundTest : public EngineTest {
protected:
    PaintingRoundTest() {
        const Ref<SceneObject> holder = SceneObject::Create("round");
        // The object stays inactive while its components are added and filled, so they first
        // become active with painter, colours and hint in place.
        holder->SetActive(false);
        painter = holder->AddComponent<Paint3DController>();
        round = holder->AddComponent<PaintingRound>();
        round->painter = painter;
        round->colors = {RED, GREEN, BLUE};
        round->touchesToFinish = 3;
        round->hint = SceneObject::Create("hint");
        round->hint->SetActive(false);
        round->onFinished.Listen(round, [this] { ++finished; });
        holder->SetActive(true);
        Step();
    }

    static constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};
    Ref<Paint3DController> painter;
    Ref<PaintingRound> round;
    int finished = 0;
};

}  // namespace

TEST_F(PaintingRoundTest, GivesEachTouchTheNextColourAndFinishesOnce) {
    EXPECT_FALSE(painter->IsEnabled()) << "no painting before it begins";
    round->Begin();
    EXPECT_TRUE(painter->IsEnabled());
    EXPECT_EQ(painter->color, RED);
    // Three colours and four stamps: the third stamp wraps round to RED and ends the round, and
    // the fourth still moves the colour on to GREEN.
    const Color wanted[] = {GREEN, BLUE, RED, GREEN};
    for (const Color color : wanted) {
        painter->onStamp(Vec2(0.5f));
        EXPECT_EQ(painter->color, color);
    }
    EXPECT_EQ(finished, 1) << "after the third touch, and not again";
    EXPECT_TRUE(round->IsFinished());
}

TEST_F(PaintingRoundTest, ShowsTheHintAtTheStartAndAfterFiveIdleSecondsUntilFinished) {
    round->Begin();
    EXPECT_TRUE(round->hint->IsActiveSelf());
    painter->onStamp(Vec2(0.5f));
    EXPECT_FALSE(round->hint->IsActiveSelf()) << "hidden by a touch";
    Wait(4.5);
    EXPECT_FALSE(round->hint->IsActiveSelf());
    Wait(1);
    EXPECT_TRUE(round->hint->IsActiveSelf()) << "five seconds without a touch";
    // With the stamp before the wait these two make three, so the round is over, and six seconds
    // without a touch outlast the five that brought the hint back before.
    painter->onStamp(Vec2(0.5f));
    painter->onStamp(Vec2(0.5f));
    Wait(6);
    EXPECT_FALSE(round->hint->IsActiveSelf()) << "not once the picture is finished";
}
