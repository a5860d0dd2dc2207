/*
 * Runs tweens and sequences frame by frame and checks positions, callbacks and how many tweens are
 * left. Callbacks made by Note append a word to `notes`, so one list shows both which ran and in
 * what order. Note ties them to `owner`, and most tweens move `ball`, so that a test can end a
 * target and a listener separately.
 */
#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
#include "support/EngineTest.h"

class TweenTest : public EngineTest {
protected:
    Action Note(std::string word) {
        return {owner, [this, word] { notes.push_back(word); }};
    }
    float X() const { return ball->LocalPosition().x; }

    Ref<SceneObject> ball = SceneObject::Create("ball");
    Ref<SceneObject> owner = SceneObject::Create("owner");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartLateMovesEvenlyAndHitsItsEndExactly) {
    for (const double rate : {30, 60, 144}) {
        framesPerSecond = rate;
        notes.clear();
        Animate(ball).LocalX(0.7f).Over(1).OnComplete(Note("done"));
        // Moved after the tween was made but before its first frame. The tween must start from
        // here, so halfway it is at (100.7 + 0.7) / 2 = 50.7. Being inactive does not stop it.
        ball->SetLocalX(100.7f);
        ball->SetActive(false);
        Wait(0.5);
        EXPECT_NEAR(X(), 50.7f, 0.01f);
        Wait(0.5);
        EXPECT_EQ(X(), 0.7f);
        EXPECT_THAT(notes, ElementsAre("done"));
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, FollowsBothTimeScales) {
    Animate(ball).LocalX(100).Over(10);
    Time::SetScale(2);
    Tweens::SetTimeScale(1.5f);
    Wait(1);
    Time::SetScale(0);
    Wait(1);
    // The first second counts as 2 * 1.5 = 3 of the 10 seconds. With the time scale at 0, the next
    // one counts as nothing.
    EXPECT_NEAR(X(), 30, 0.01f);
}

TEST_F(TweenTest, EasesMatchThePublishedCurves) {
    // Each row is an ease, the share of time passed and the expected share of the way. InCirc at
    // 0.6 gives 1 - sqrt(1 - 0.36) = 0.2. The Back and Elastic rows leave the range from 0 to 1 on
    // purpose.
    const std::tuple<Ease, float, float> CASES[] = {
        {Ease::InSine, 0.5f, 0.2929f},     {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutBack, 0.5f, 1.0877f},    {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutElastic, 0.2f, 1.125f},  {Ease::OutBounce, 0.5f, 0.7656f},  {Ease::InBounce, 0.5f, 0.2344f},
        {Ease::InOutExpo, 0.75f, 0.9844f}, {Ease::InOutQuint, 0.75f, 0.9844f}};
    for (const auto& [ease, time, share] : CASES) EXPECT_NEAR(Eased(ease, time), share, 1e-3) << ToString(ease);
}

TEST_F(TweenTest, LoopsReportEveryPass) {
    const std::tuple<LoopType, float, float> CASES[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, inSecondPass, atEnd] : CASES) {
        notes.clear();
        Animate(ball).LocalX(10).From(0).Over(1).Loops(2, type).OnStep(Note("step")).OnComplete(Note("done"));
        // A quarter into the second pass: Restart is at 2.5 again, Yoyo is on its way back at 7.5,
        // and Incremental has gone on from 10 to 12.5.
        Wait(1.25);
        EXPECT_NEAR(X(), inSecondPass, 0.01f);
        Wait(1);
        EXPECT_EQ(X(), atEnd);
        EXPECT_THAT(notes, ElementsAre("step", "step", "done"));
    }
}

TEST_F(TweenTest, ShapesPassTheirMarksAndEndWhereTheyShould) {
    Animate(ball).LocalJump({100, 0}, 50).Over(1);
    Animate(ball).LocalRotation(350).Over(1);
    Animate(owner).Spin(720).Over(1);
    Animate(owner).Path({{100, 100}, {200, 0}}).Over(1);
    Animate(owner).PunchScale({0.5f, 0.5f}, 0).Over(1);
    Animate(ball).ShakeScale({0.5f, 0.5f}).Over(1);
    Wait(0.5);
    EXPECT_LT(glm::distance(ball->Position(), {50, 50}), 0.01f);
    EXPECT_LT(glm::distance(owner->Position(), {100, 100}), 0.1f);
    // LocalRotation takes the short way, so 350 is a turn of -10 and half of it is -5. Spin covers
    // its full 720 and is at 360 by now.
    EXPECT_NEAR(ball->Rotation(), -5, 0.01f);
    EXPECT_NEAR(owner->Rotation(), 360, 0.01f);
    EXPECT_GT(owner->LocalScale().x, 1.1f);
    EXPECT_NE(ball->LocalScale(), Vec2(1));
    Wait(0.5);
    EXPECT_EQ(ball->Position(), Vec2(100, 0));
    EXPECT_EQ(owner->Position(), Vec2(200, 0));
    EXPECT_EQ(owner->LocalScale(), Vec2(1));
    EXPECT_EQ(ball->LocalScale(), Vec2(1));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrameAndLoops) {
    Sequence(owner)
        .Call(Note("first"))
        .Append(Animate(ball).LocalX(10).Over(0.001f).OnComplete(Note("moved")))
        .Call(Note("second"))
        .Wait(0.999f)
        .Append(Animate(ball).LocalX(10).Relative().Over(1))
        .Join(Animate(ball).Scale(3).Over(0.5f))
        .Loops(2);
    // One frame is longer than the first tween's 0.001 s, so both calls and the tween between them
    // fall into it, and must still report in order.
    Step();
    EXPECT_THAT(notes, ElementsAre("first", "moved", "second"));
    // Now 1.5 s have passed: the first tween and the wait fill one second, and the relative tween
    // is halfway from 10 to 20.
    Step(89);
    EXPECT_NEAR(X(), 15, 0.01f);
    EXPECT_EQ(ball->LocalScale(), Vec2(3));
    // Half a second into the second loop. The scale is back at its start, since its tween begins
    // only after the wait.
    Wait(1);
    EXPECT_EQ(ball->LocalScale(), Vec2(1));
    Wait(2);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(notes, SizeIs(6));
}

TEST_F(TweenTest, IdsPauseRewindRestartAndKill) {
    // KeepAlive keeps the tween after it has finished, so that Restart and Rewind can still find
    // it by its id.
    Animate(ball).LocalX(10).Over(1).Id("hand").KeepAlive().Pause();
    Animate(owner).LocalX(10).Over(100).Id(owner).OnComplete(Note("never"));
    Wait(0.5);
    EXPECT_EQ(X(), 0);
    Tweens::Play("hand");
    Wait(2);
    Tweens::Restart("hand");
    Wait(0.5);
    EXPECT_NEAR(X(), 5, 0.01f);
    Tweens::Rewind("hand");
    // Rewinding also pauses, or the ball would have moved by now.
    Wait(0.5);
    EXPECT_EQ(X(), 0);

    Tweens::Kill(owner);
    EXPECT_EQ(Tweens::Count(), 1);
    Tweens::KillTarget(ball);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwner) {
    Animate(ball).LocalX(10).Over(1).OnComplete(Note("target gone"));
    // Only the inner tween loses its target. The sequence belongs to `owner`, so it carries on and
    // reaches its call.
    Sequence(owner).Append(Animate(ball).LocalY(10).Over(1)).Call(Note("goes on"));
    Sequence(ball).Wait(1).Call(Note("owner gone"));
    Animate(owner).LocalX(10).Over(1).OnComplete(ball, [this] { notes.push_back("listener gone"); });
    ball->Destroy();
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("goes on"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, CallbacksMayKillEverythingAndStartAnew) {
    Sequence(owner)
        .Call([this] {
            Tweens::KillAll();
            // Started while the tweens are being updated. They all move the same property, and the
            // last one made has the last word, hence 499.
            for (int i = 0; i < 500; ++i) Animate(ball).LocalX(i).Over(0.1f);
        })
        .Call(Note("killed with its sequence"));
    Animate(owner).LocalX(10).OnComplete(Note("killed before its turn"));
    Wait(1);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(X(), 499);
}

TEST_F(TweenTest, AnAuthoredTweenWaitsForItsIdAndReportsEachPass) {
    LoadScene(R"(
- name: hand
  TweenAnimation:
    - {property: LocalX, to: 10, loops: -1, id: hand, paused: true, onStep: {on: mark, call: SetActive, with: true}}
    - {property: Scale, from: 4, to: 2}
- {name: mark, active: false}
)");
    Wait(2);
    EXPECT_EQ(Find("hand")->LocalScale(), Vec2(2));
    EXPECT_FALSE(Find("mark")->IsActive());
    Tweens::Play("hand");
    // The first pass ends after one second and wakes `mark`; the next is halfway to 10.
    Wait(1.5);
    EXPECT_TRUE(Find("mark")->IsActive());
    EXPECT_NEAR(Find("hand")->Position().x, 5, 0.01f);
}
