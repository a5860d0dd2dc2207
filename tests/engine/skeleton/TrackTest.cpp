/*
 * Plays animations on tracks and checks the order of their reports, queueing, cross-fades, time
 * scales and what listeners may do meanwhile. Watch writes each report into `heard`, and BodyX
 * shows how far `slide` has come, since it moves the body evenly by 100 in one second. In the
 * common skeleton, `1` is a rest of one second, `2` is `slide`, and `3` is `lift`, which lasts
 * half a second.
 */
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonTest.h"

namespace {

class TrackTest : public SkeletonTest {
protected:
    /// Notes all that the entry reports.
    void Watch(Ref<TrackEntry> entry) {
        // Copied now, because the entry may be gone by the time that later reports are compared or
        // read.
        const std::string name = entry->Name();
        entry->onComplete.Listen(view, [=, this] { heard.push_back(name + " complete"); });
        entry->onEnd.Listen(view, [=, this] { heard.push_back(name + " end"); });
        entry->onEvent.Listen(view, [this](const std::string& event) { heard.push_back(event); });
    }
    float BodyX() const { return view->FindBone("body").Position().x; }

    Ref<SkeletonView> view = Actor("mix: 0.2\nanimations: {1: rest, 2: slide, 3: lift}");
    std::vector<std::string> heard;
};

TEST_F(TrackTest, PlaysOnceAndThenTheQueue) {
    Watch(view->SetAnimation("2", false));
    Watch(view->AddAnimation("1", true));
    // One frame short of the full second: the events at 0 and 0.5 have passed, but the one at the
    // very end has not.
    Step(59);
    EXPECT_THAT(heard, ElementsAre("go", "half"));
    Step();
    EXPECT_THAT(heard, ElementsAre("go", "half", "stop", "2 complete", "2 end"));
    heard.clear();
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("1 complete", "1 complete"));
    EXPECT_THAT(Traced("anim"), ElementsAre("actor 2 once", "actor 1 loop"));
}

TEST_F(TrackTest, AQueuedOneWaitsForTheLoopButNotForAFinishedOne) {
    view->SetAnimation("1", true);
    Wait(1.5);
    Watch(view->AddAnimation("3", false));
    // At 1.9 s the loop is still in its second pass, which the queued animation has to let finish.
    Wait(0.4);
    EXPECT_EQ(view->AnimationName(), "1");
    // `3` starts at 2 s and finishes at 2.5 s. With nothing queued it stays the current entry, so
    // it reports `complete` but no `end`.
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("3 complete"));
    EXPECT_EQ(view->AnimationName(), "3");
    view->AddAnimation("1", true);
    Step();
    EXPECT_EQ(view->AnimationName(), "1");
}

TEST_F(TrackTest, ReplacingGivesEndWithoutCompleteAndDropsTheQueue) {
    Watch(view->SetAnimation("3", false));
    Watch(view->AddAnimation("2", true));
    Wait(0.45);
    view->SetAnimation("1", false);
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("3 end"));
}

TEST_F(TrackTest, ALongFrameLosesNoEventOrPass) {
    framesPerSecond = 10;
    // One frame now covers 0.1 * 26 = 2.6 s: two whole passes and 0.6 of a third, which puts the
    // body at 60.
    view->timeScale = 26;
    Watch(view->SetAnimation("2", true));
    Step();
    EXPECT_THAT(heard,
                ElementsAre("go", "half", "stop", "2 complete", "go", "half", "stop", "2 complete", "go", "half"));
    EXPECT_NEAR(BodyX(), 60, 0.1);
}

TEST_F(TrackTest, ListenersMayDoAnythingToTheSkeleton) {
    const std::function<void()> deeds[] = {
        [&] { view->SetAnimation("1", true); },
        [&] { view->ClearTracks(); },
        [&] { view->SetSkeleton(Assets::Load<SkeletonData>("animal.rig")); },
    };
    for (const auto& deed : deeds) {
        heard.clear();
        const Ref<TrackEntry> entry = view->SetAnimation("2", false);
        Watch(entry);
        view->AddAnimation("3", true);
        // Added after Watch, so `half` is noted before the deed ends the entry. Neither `stop` nor
        // `complete` may follow that end.
        entry->onEvent.Listen(view, [&](const std::string& event) {
            if (event == "half") deed();
        });
        Wait(2);
        EXPECT_THAT(heard, ElementsAre("go", "half", "2 end"));
        EXPECT_FALSE(entry);
    }

    // The last deed left the rig itself as the skeleton, so its moves are played under their own
    // names.
    const Ref<TrackEntry> entry = view->SetAnimation("lift", false);
    view->AddAnimation("slide", true);
    entry->onComplete.Listen(view, [&] { view->SetAnimation("rest", false); });
    // `end` is reported while `complete` is still starting `rest`, and Current must already be the
    // new entry. Its completion at 1.5 s then destroys the object from within its own report.
    entry->onEnd.Listen(view, [&] { view->Current()->onComplete.Listen(view, [&] { view->object->Destroy(); }); });
    Wait(1);
    EXPECT_EQ(view->AnimationName(), "rest");
    Wait(1);
    EXPECT_FALSE(view);
}

TEST_F(TrackTest, TimeFollowsBothScalesAndStandsWhileInactive) {
    view->SetAnimation("2", false);
    view->timeScale = 0.5f;
    Time::SetScale(0.5f);
    Wait(1);
    view->object->SetActive(false);
    Wait(1);
    // Both scales apply: 0.5 * 0.5 gives 0.25 s of animation in the first second, and the inactive
    // second adds nothing.
    EXPECT_NEAR(BodyX(), 25, 0.1);
    // Setting the time poses the skeleton even while its object is inactive.
    view->Current()->SetTrackTime(0.75f);
    EXPECT_NEAR(BodyX(), 75, 0.1);
}

TEST_F(TrackTest, CrossFadesEvenWhenFrozenButNotOnReturning) {
    const auto slideAway = [&] {
        view->timeScale = 1;
        view->SetAnimation("2", false);
        Wait(1.5);
    };
    slideAway();
    // Stops the animation but not the fade: halfway through the mix of 0.2 s the body is at 50,
    // and after it at 0.
    view->timeScale = 0;
    view->SetAnimation("1", true);
    EXPECT_NEAR(BodyX(), 100, 0.1);
    Wait(0.1);
    EXPECT_NEAR(BodyX(), 50, 0.1);
    Wait(0.15);
    EXPECT_EQ(BodyX(), 0);

    slideAway();
    view->object->SetActive(false);
    view->object->SetActive(true);
    view->SetAnimation("1", true);
    EXPECT_EQ(BodyX(), 0);

    slideAway();
    // Set last, because it turns off the fade from `2` to `1` that the first part depends on.
    view->SetMix("2", "1", 0);
    view->SetAnimation("1", true);
    EXPECT_EQ(BodyX(), 0);
}

TEST_F(TrackTest, TracksCombineAndClearingHoldsThePoseUntilSetup) {
    view->SetAnimation("2", true);
    view->SetAnimation("3", true, 1);
    Wait(0.5);
    view->ClearTracks();
    Wait(1);
    // `slide` on track 0 gives -70 + 50 and `lift` on track 1 gives 100 + 20. The second that
    // passes after clearing must not change either.
    EXPECT_THAT(view->FindBone("tail2").Position(), IsAt(-20, 120));
    view->SetToSetupPose();
    EXPECT_THAT(view->FindBone("tail2").Position(), IsAt(-70, 100));
}

TEST_F(TrackTest, UnknownNamesLogErrorsAndChangeNothing) {
    view->SetAnimation("1", true);
    EXPECT_FALSE(view->SetAnimation("9", true));
    EXPECT_FALSE(view->AddAnimation("", true));
    EXPECT_FALSE(view->FindBone("horn"));
    view->SetAttachment("hat", "flat");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'9'"), HasSubstr("''"), HasSubstr("'horn'"), HasSubstr("'flat'")));
    EXPECT_EQ(view->AnimationName(), "1");
}

TEST_F(TrackTest, CodeMayOverrideTheAuthoredAnimationBeforeTheActorWakes) {
    LoadScene(R"(
- {name: authored, SkeletonView: {skeleton: test, animation: "2", loop: false, timeScale: 2}}
- {name: sleeper, active: false, SkeletonView: {skeleton: test, animation: "2"}}
)");
    // The object has not been active yet. Its authored `2` must not replace this choice when it
    // wakes.
    Find<SkeletonView>("sleeper")->SetAnimation("3", true);
    Find("sleeper")->SetActive(true);
    Wait(0.5);
    EXPECT_TRUE(Find<SkeletonView>("authored")->Current()->IsFinished());
    EXPECT_EQ(Find<SkeletonView>("sleeper")->AnimationName(), "3");
}

}  // namespace
