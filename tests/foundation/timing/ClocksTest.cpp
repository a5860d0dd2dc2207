/*
 * Runs stopwatches, spawners and timers on simulated game time and compares the moments at which
 * their actions ran with expected ones. The shared action `note` appends the current game time to
 * a list, which ExpectCallsAt compares and empties, so each check covers only the calls since the
 * last one. Times are counted from the start of the test, not from the start of the clock under
 * test.
 */
#include "engine/core/Time.h"
#include "foundation/core/QelUtils.h"
#include "foundation/timing/RepeatTimer.h"
#include "foundation/timing/StockWatchMbr.h"
#include "foundation/timing/TimerMbr.h"
#include "support/EngineTest.h"

using namespace Tovan;
using namespace TovanQel;
using namespace TovanUtilsQel;

namespace {

class ClocksTest : public EngineTest {
protected:
    /// Checks, and forgets, the game times at which `note` was called.
    void ExpectCallsAt(const std::vector<double>& expected) {
        // Pointwise also compares the lengths, so a missing or an extra call fails as well as a
        // late one.
        EXPECT_THAT(std::exchange(times, {}), testing::Pointwise(testing::DoubleNear(0.08), expected));
    }

    Ref<TimerMbr> Spawner() {
        const Ref<TimerMbr> timer = QelUtils::GenerateTimerObj("timer", game)->Init();
        timer->OnIntervalAction.Listen(game, [this](float, int index) {
            note();
            indices.push_back(index);
        });
        return timer;
    }

    const Ref<SceneObject> game = SceneObject::Create("game");
    std::vector<double> times;
    std::vector<int> indices;
    const Action note{game, [this] { times.push_back(Time::Now()); }};
};

TEST_F(ClocksTest, TheStopwatchCountsGameTimeFromStartToReset) {
    const Ref<StockWatchMbr> watch = QelUtils::GenerateStockWatchObj("watch", game);
    Wait(1);
    watch->StartStockWatch();
    Wait(2);
    // A second start does not begin anew: 2 s, then 2 s at half speed, make 3.
    watch->StartStockWatch();
    Time::SetScale(0.5f);
    Wait(2);
    EXPECT_NEAR(watch->m_fAcquiredTime, 3, 0.02);
    watch->ResetTime();
    Wait(1);
    EXPECT_EQ(watch->m_fAcquiredTime, 0);
}

TEST_F(ClocksTest, AResetRearmsOnlyTheRepeatingEventsOfTheStopwatch) {
    const Ref<StockWatchMbr> watch = QelUtils::GenerateStockWatchObj("watch", game);
    // The first event fires once, at 2. The second fires at 5 and then every 2 s, at 7 and 9.
    watch->AppendAction(2, 0, note)->AppendAction(5, 2, note)->StartStockWatch();
    Wait(10);
    ExpectCallsAt({2, 5, 7, 9});
    watch->ResetTime();
    watch->StartStockWatch();
    Wait(6);
    // The restart is at 10, so the repeating event is due at 15 and next at 17, after the wait
    // ends at 16. The single event would have shown up at 12.
    ExpectCallsAt({15});
}

TEST_F(ClocksTest, TheSpawnerCountsDelayAndFirstPeriodFromItsCreation) {
    const Ref<TimerMbr> timer = Spawner();
    Wait(1);
    // The start comes at 1, but the delay of 3 counts from creation, so the first call is at 3 and
    // not at 4.
    timer->StartInterval(3, 2, 0);
    Wait(5);
    ExpectCallsAt({3, 5});

    timer->Pause();
    Wait(4);
    timer->StartInterval(3, 2, 0);
    Wait(1);
    timer->Stop();
    Wait(4);
    timer->StartInterval(0.1f, 1, 0);
    Wait(1.5);
    // Both later starts, at 10 and at 15, fire at once. Pause keeps the index, which goes on to 2,
    // while Stop sets it back to 0. Stop also restarts the acquired time, which then runs on while
    // the timer is stopped: 16.5 - 11 = 5.5.
    ExpectCallsAt({10, 15, 16});
    EXPECT_THAT(indices, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_NEAR(timer->CurrentAcquiredTime(), 5.5, 0.02);
}

TEST_F(ClocksTest, TheSpawnerDrawsEachPeriodAnewAndFiresAtMostOnceAFrame) {
    const Ref<TimerMbr> timer = Spawner()->StartInterval(0, 2, 0.5f);
    Wait(100);
    std::vector<double> periods;
    for (size_t i = 1; i < times.size(); ++i) periods.push_back(times[i] - times[i - 1]);
    EXPECT_THAT(periods,
                AllOf(Each(testing::DoubleNear(2, 0.52)), Contains(testing::Lt(1.7)), Contains(testing::Gt(2.3))));

    times.clear();
    // With a period of 0 the timer is due at any moment, yet three frames give three calls. The
    // next three frames, with time standing still, add none.
    timer->SetIntervalTime(0, 0);
    Step(3);
    Time::SetScale(0);
    Step(3);
    EXPECT_THAT(times, SizeIs(3));
}

TEST_F(ClocksTest, ATimerKeepsItsTimeThroughAPauseAndCompletesOnce) {
    Timer timer(game, 2, note);
    timer.StartTimer();
    timer.StartTimer();
    Wait(1);
    timer.PauseTimer();
    Wait(3);
    EXPECT_NEAR(timer.progress(), 0.5, 0.02);
    timer.ResumeTimer();
    Wait(5);
    // One second before the pause and one after the resume at 4 make the 2 s. The wait goes on to
    // 9 to show that no second call follows.
    ExpectCallsAt({5});
}

TEST_F(ClocksTest, TimersEndWithTheirTargetOrThemselves) {
    const Ref<SceneObject> target = SceneObject::Create("target");
    RepeatTimer repeating(target, 1, 2, note);
    repeating.StartTimer();
    // This temporary is destroyed at the end of the statement, so its call at 0.5 never comes.
    Timer(game, 0.5f, note).StartTimer();
    Wait(6);
    target->Destroy();
    Wait(6);
    ExpectCallsAt({1, 3, 5});
}

TEST_F(ClocksTest, AnActionThatStopsAnotherTimerTicksNoneTwice) {
    Timer oldest(game, 0, note), bystander(game, 10, {});
    // `oldest` is due in the very first frame, so an empty list means that `stopper`, started
    // last, acted before it. The removal in the middle of the update must not make `bystander`
    // tick twice, hence exactly one Delta.
    RepeatTimer stopper(game, 0, 10, {game, [&] { oldest.StopTimer(); }});
    for (Timer* timer : std::initializer_list<Timer*>{&oldest, &bystander, &stopper}) timer->StartTimer();
    Step();
    EXPECT_THAT(times, IsEmpty());
    EXPECT_EQ(stopper.curTime(), 0);
    EXPECT_EQ(bystander.curTime(), Time::Delta());
}

}  // namespace
