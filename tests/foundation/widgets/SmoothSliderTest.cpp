/*
 * Checks a slider that glides to its new value, using the shared gauge scene that the fixture
 * loads for each test. Charges are started with AddProgress, time runs, and then the value and the
 * count of full events are compared. The fixture's counter grows through a listener that is set
 * before any charge starts.
 */
#include "engine/core/Time.h"
#include "foundation/widgets/SmoothSlider.h"
#include "support/EngineTest.h"

namespace {

class SmoothSliderTest : public EngineTest {
protected:
    SmoothSliderTest() {
        LoadScene("[{use: common/gauge}]");
        gauge = Find<SmoothSlider>("gauge");
        gauge->onFullCharged.Listen(gauge, [this] { ++timesFull; });
    }

    Ref<SmoothSlider> gauge;
    int timesFull = 0;
};

TEST_F(SmoothSliderTest, ReportsEachTimeThatItGetsFull) {
    // 0.9 + 0.3 + 0.3 is held at 1 and reported once; adding 0.1 to a full gauge reports nothing
    // more.
    gauge->SetValue(0.9f);
    gauge->AddProgress(0.3f);
    gauge->AddProgress(0.3f);
    Wait(0.5);
    gauge->AddProgress(0.1f);
    EXPECT_EQ(gauge->Value(), 1);
    EXPECT_EQ(timesFull, 1);

    gauge->AddProgress(-0.25f);
    Wait(0.15);
    // Halfway from 1 to 0.75 after 0.15 s, so a charge without a given time takes about 0.3 s.
    EXPECT_NEAR(gauge->Value(), 0.875, 0.02);
    Wait(0.25);
    EXPECT_NEAR(gauge->Value(), 0.75, 1e-5);
    gauge->AddProgress(0.25f);
    Wait(0.4);
    EXPECT_EQ(timesFull, 2);
}

TEST_F(SmoothSliderTest, EqualStepsFillItWithTheLastOne) {
    for (int steps = 1; steps <= 40; ++steps) {
        gauge->ResetValue();
        for (int step = 0; step < steps; ++step) {
            EXPECT_FALSE(gauge->IsFullCharged());
            gauge->AddProgress(1.f / steps);
            Wait(0.4);
        }
        // The counter is not reset between rounds, so one report per round makes it equal the
        // round's number.
        EXPECT_EQ(timesFull, steps);
    }
}

TEST_F(SmoothSliderTest, ARunningChargeHoldsBackALaterOneUnlessUnchecked) {
    for (const auto& [check, expected] : {std::pair{true, 0.3f}, {false, 0.4f}}) {
        gauge->ResetValue();
        gauge->Init(check);
        gauge->AddProgress(0.2f);
        Wait(0.15);
        gauge->AddProgress(0.2f);
        Wait(0.5);
        // The first charge has given about 0.1 when the second starts. Checked, the end is 0.1 +
        // 0.2; unchecked, both count in full.
        EXPECT_NEAR(gauge->Value(), expected, 0.025);
    }
}

TEST_F(SmoothSliderTest, GettingEmptyStopsEveryCharge) {
    gauge->SetValue(0.1f);
    gauge->AddProgress(0.5f, 5);
    gauge->AddProgress(-0.5f);
    Wait(1);
    EXPECT_EQ(gauge->Value(), 0);
}

TEST_F(SmoothSliderTest, APauseFreezesAChargeAndATimeOfZeroJumps) {
    Time::SetScale(0);
    Step();
    gauge->Init(false);
    gauge->AddProgress(0.25f, 0);
    gauge->AddProgress(0, 0);
    gauge->AddProgress(0.5f);
    Wait(1);
    EXPECT_EQ(gauge->Value(), 0.25f);

    Time::SetScale(1);
    Wait(0.5);
    EXPECT_NEAR(gauge->Value(), 0.75, 0.03);
}

}  // namespace
