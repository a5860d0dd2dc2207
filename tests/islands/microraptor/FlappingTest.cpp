/*
 * Plays the flapping game on simulated time and checks how taps, the self-draining gauge, the idle
 * hint and the flight at the end work together. The fixture enters the game and counts its clears;
 * the tests then tap, wait, and read the gauge, the poses and the traced sounds and animations.
 * Taps don't count right after entering, so several tests wait 1.5 s first. The expected numbers
 * rest on two rates: a tap adds 1/36 to the gauge, and draining takes 0.03 a second.
 */
#include "engine/tween/Tweens.h"
#include "islands/microraptor/MicroraptorTest.h"

namespace {

using namespace Tovan::Dino::Microraptor;

class FlappingTest : public MicroraptorTest {
protected:
    // The base class has opened the island by the time EnterFlapping runs here, and clears already
    // holds 0 when the body attaches the listener that counts into it.
    FlappingTest() : game(EnterFlapping()) {
        game->onClear.Listen(game, [this] { ++clears; });
    }

    void TapMicro() { Tap(game->microInputs.front()->object); }
    bool IsSad() const { return game->micro->Angry(); }

    Ref<MicroraptorGame1> game;
    int clears = 0;
};

TEST_F(FlappingTest, TapsCountOnceTheGaugeHasComeAndTheGaugeDrainsOnItsOwn) {
    Wait(0.5);
    TapMicro();
    EXPECT_EQ(game->Taps(), 0);
    EXPECT_FALSE(game->guage->object->IsActive());

    // The tap at 0.5 s was ignored; the next one comes at about 1.1 s, when the gauge has
    // appeared.
    Wait(0.6);
    TapMicro();
    Wait(0.5);
    EXPECT_EQ(game->Taps(), 1);
    const float filled = game->guage->Value();
    // The tolerance of 0.018 allows for 0.6 s of draining at 0.03 a second, out of the 0.0278 that
    // the tap adds.
    EXPECT_NEAR(filled, 1.f / 36, 0.03f * 0.6f);
    Wait(0.5);
    EXPECT_NEAR(game->guage->Value(), filled - 0.015f, 0.002f);

    Tap(ToScreen({1100, 600}));  // the background answers, and counts for nothing
    EXPECT_EQ(game->Taps(), 1);
}

TEST_F(FlappingTest, APauseWhileTheGaugeDrainsLeavesTheTweensLevel) {
    Wait(1.5);
    for (int tap = 0; tap < 5; ++tap) {
        TapMicro();
        Wait(0.2);
    }
    const int playing = Tweens::Count();
    // The stage is updated on a clock that stands still: its pose, made again each frame, must not pile up.
    PressBack();
    Wait(1);
    ASSERT_EQ(Time::Scale(), 0);
    const int paused = Tweens::Count();
    Wait(60);
    EXPECT_EQ(Tweens::Count(), paused);
    EXPECT_LT(paused, playing + 20);
}

TEST_F(FlappingTest, TheWingsWhooshWithEveryThirdTapAndLiftWithEach) {
    Wait(1.5);
    for (int tap = 0; tap < 7; ++tap) {
        TapMicro();
        Wait(0.2);
    }
    // The dot in the text keeps the seven wingup lines out of this count.
    EXPECT_EQ(CountTraced("sound", "flapping#wing."), 3);  // taps 1, 4 and 7
    EXPECT_EQ(CountTraced("sound", "flapping#wingup"), 7);
    EXPECT_EQ(CountTraced("anim", "body 7 loop"), 1) << "the glad loop starts once and goes on";
}

TEST_F(FlappingTest, TheHintWaitsForTheNarrationThenComesAfterTwoIdleSeconds) {
    // Taps or none, the first ten seconds are quiet.
    Wait(5);
    TapMicro();
    Wait(5);
    EXPECT_EQ(CountTraced("sound", "noTouch"), 0);
    EXPECT_FALSE(IsSad());

    Wait(2);
    EXPECT_TRUE(IsSad());
    EXPECT_TRUE(game->arrowUI->IsActive());
    EXPECT_EQ(CountTraced("sound", "noTouch"), 1);
    EXPECT_EQ(CountTraced("anim", "body 2 loop"), 1);
    Wait(1);
    EXPECT_GE(CountTraced("sound", "flapping#arrow"), 1) << "the finger chimes as it comes down";

    TapMicro();
    EXPECT_FALSE(IsSad());
    EXPECT_FALSE(game->arrowUI->IsActive());
    // A tap a second keeps the idle time below the two seconds that bring the hint.
    for (int tap = 0; tap < 8; ++tap) {  // tapping on, the voice stays silent
        Wait(1);
        TapMicro();
    }
    EXPECT_EQ(CountTraced("sound", "noTouch"), 1);

    Wait(2.2);
    EXPECT_TRUE(IsSad()) << "another two idle seconds bring the hint again";
    EXPECT_EQ(CountTraced("sound", "noTouch"), 2);
}

TEST_F(FlappingTest, OnlyATapThatFindsTheGaugeFullEndsIt) {
    Wait(1.5);
    // A slow, steady rhythm keeps the gauge hovering just under the top.
    game->guage->SetValue(1);
    // Between taps the gauge loses 0.45 x 0.03 = 0.0135, so a tap finds it at about 0.9865, short
    // of full, and play goes on although 1/36 more would overfill it.
    for (int tap = 0; tap < 12; ++tap) {
        Wait(0.45);
        TapMicro();
    }
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_GT(game->guage->Value(), 0.97f);

    game->guage->SetValue(1);
    TapMicro();
    EXPECT_FALSE(game->IsPlaying());
    const int taps = game->Taps();
    TapMicro();
    EXPECT_EQ(game->Taps(), taps) << "taps in the ending count no more";
}

TEST_F(FlappingTest, TheTwoFlyOffAndTheGameClearsOnce) {
    const Ref<Transform> shadow = game->micro->shadowSpriteRr->object;
    const float resting = shadow->LocalScale().x;
    Wait(1.5);
    game->guage->SetValue(1);
    TapMicro();
    const double end = Time::Now();
    // The times are taken from the same end, and a call lets the game run until its line is
    // traced, so the checks have to stand in the order of the events.
    EXPECT_NEAR(SecondsUntil("flapping#joy", end), 0.5, 0.05);
    EXPECT_NEAR(SecondsUntil("flapping#walk", end), 2, 0.05);
    EXPECT_NEAR(SecondsUntil("ottu 4 once", end), 2, 0.05);
    EXPECT_NEAR(SecondsUntil("micro#ending", end), 3, 0.05);
    EXPECT_NEAR(SecondsUntil("micro#fly", end), 5, 0.05);
    const float flying = shadow->LocalScale().x;
    EXPECT_GT(flying, resting) << "it grew as Ottu climbed on";
    Wait(3);
    EXPECT_NEAR(shadow->LocalScale().x, flying * 1.2f, 0.001f) << "from the scale that it had as they flew off";
    EXPECT_NEAR(SecondsUntil("clear MicroraptorGame1", end), 8, 0.05);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(game->guage->object->IsActive());
    EXPECT_TRUE(manager->inGame02->object->IsActive()) << "the sky lanes slide in";
}

TEST_F(FlappingTest, TheWingsRiseAndSpreadWithTheGauge) {
    struct Pose {
        float gauge;
        Vec2 right, left;
    };
    // The poses lie on a straight line: at 0.5 the right wing has made half of its way from 734 to
    // 785 and stands at 759.5, with a rotation of 52.5.
    for (const Pose& pose :
         {Pose{0, {734, 206}, {543, 206}}, Pose{0.5f, {759.5f, 317}, {518.5f, 317}}, Pose{1, {785, 428}, {494, 428}}}) {
        SCOPED_TRACE(pose.gauge);
        OpenIsland("Microraptor");
        game = EnterFlapping();
        game->micro->UpWingsByOne(pose.gauge);  // before play begins, nothing else poses them
        Wait(0.6);
        const Ref<SceneObject> right = game->micro->rightWingObj;
        const Ref<SceneObject> left = game->micro->leftWingObj;
        EXPECT_NEAR(right->LocalPosition().x, pose.right.x, 0.01f);
        EXPECT_NEAR(right->LocalPosition().y, pose.right.y, 0.01f);
        EXPECT_NEAR(left->LocalPosition().x, pose.left.x, 0.01f);
        EXPECT_NEAR(left->LocalPosition().y, pose.left.y, 0.01f);
        EXPECT_NEAR(right->LocalRotation(), 105 * pose.gauge, 0.01f);
        EXPECT_NEAR(left->LocalRotation(), -105 * pose.gauge, 0.01f);
    }
}

TEST_F(FlappingTest, TheGaugeHoldsInThePause) {
    Wait(1.5);
    game->guage->SetValue(0.5);
    PressBack();
    // Read after the pause has begun, since the gauge drains until then and the later comparison
    // is exact.
    const float gauge = game->guage->Value();
    Wait(3);
    EXPECT_EQ(game->guage->Value(), gauge);
    PressBack();
    Wait(1);
    EXPECT_NEAR(game->guage->Value(), gauge - 0.03f, 0.002f);
}

}  // namespace
