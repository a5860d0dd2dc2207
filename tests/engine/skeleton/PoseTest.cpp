/*
 * Bakes small skeleton files against the rig that SkeletonTest writes, poses them at chosen times,
 * and compares bones, bounds and attachments with values worked out by hand. Sources measure y
 * downwards and the engine upwards, so a bone drawn at [0, -100] is found at (0, 100). Most tests
 * set the track time directly; the one where code moves a bone needs real frames, because it hooks
 * into the posing.
 */
#include "engine/skeleton/SkeletonTest.h"

namespace {

using PoseTest = SkeletonTest;

// Setting the track time poses the skeleton at once, so the bone can be read without running a
// frame.
Vec2 At(Ref<SkeletonView> view, const char* animation, float seconds, const char* bone) {
    view->SetAnimation(animation, false)->SetTrackTime(seconds);
    return view->FindBone(bone).Position();
}

TEST_F(PoseTest, MovesMeanWhatTheGuideSays) {
    const auto view = Actor(R"(
animations:
  shared: slide
  tuned: lift
  clockwise: {length: 1, tail1: {rotate: 90}}
  squash: {length: 1, root: {squash: 0.2}}
  keys: {length: 2, body: {x: {0.25: 40, 0.5: 40, 0.75: 8 hold}}}
  wave: {length: 1, tail*: {y: {wave: 10}, lag: 0.25}}
  step: {length: 1, foot: {step: {stride: 60, lift: 20}}}
  sequence: [rest, {play: slide, speed: 2, repeat: 2}]
  layered: {play: slide, with: [lift], amount: 0.5}
  part: {play: slide, part: [0.5, 1]}
)");
    // The rig has size 200 and the shared moves 100, so their distances double: `slide` at half
    // time gives 25 * 2 = 50. `lift` moves tail2 by -5, which becomes 5 * 2 * 2 = 20 upwards with
    // the tuning. In `sequence`, 1.75 s is one second of rest, one half-second pass at double
    // speed, and half of the next pass. `layered` halves both moves, to 50 across and 10 up.
    // `part` starts at the middle of `slide`, so 0.25 s shows it at 0.75.
    const struct {
        const char* animation;
        float seconds;
        const char* bone;
        Vec2 expected;
    } cases[] = {
        {"shared", 0.5f, "body", {50, 100}},    // twice the size that it was written for
        {"tuned", 0, "tail2", {-70, 120}},      // and this bone is tuned to 2
        {"clockwise", 0, "tail2", {-20, 150}},  //
        {"squash", 0, "tail1", {-24, 80}},      //
        {"keys", 0, "body", {0, 100}},          // starts at rest
        {"keys", 0.75f, "body", {40, 100}},     // no overshoot between equal keys
        {"keys", 1.45f, "body", {40, 100}},     //
        {"keys", 2, "body", {0, 100}},          // returns to its start
        {"wave", 0.5f, "tail2", {-70, 90}},     // tail1 passes rest as tail2 peaks
        {"step", 0.1f, "foot", {20, 0}},        // planted, at an even pace
        {"step", 0.5f, "foot", {-20, 0}},       //
        {"step", 0.8f, "foot", {0, 20}},        //
        {"sequence", 1.75f, "body", {50, 100}}, {"layered", 1, "tail2", {-20, 110}}, {"part", 0.25f, "body", {75, 100}},
    };
    for (const auto& [animation, seconds, bone, expected] : cases) {
        EXPECT_THAT(At(view, animation, seconds, bone), IsAt(expected.x, expected.y)) << animation << " at " << seconds;
    }
}

TEST_F(PoseTest, ScaleFlipAndOffsetApplyToBonesMovesAndPictures) {
    const auto view =
        Actor("scale: 0.5\nflip: true\noffset: [7, 10]\nanimations: {1: {play: slide, tail1: {rotate: 90}}}");
    // At rest the pictures span x from -120 to 20 and y from 80 to 120. Flipped and halved that is
    // -10 to 60 and 40 to 60; the offset then adds 7 across and takes off 10, since it too is
    // measured downwards.
    EXPECT_THAT(view->LocalBounds().min, IsAt(-3, 30));
    EXPECT_THAT(view->LocalBounds().max, IsAt(67, 50));
    EXPECT_THAT(view->FindBone("shin").Position(), IsAt(2, 10));
    EXPECT_THAT(At(view, "1", 1, "tail2"), IsAt(-33, 65));
}

TEST_F(PoseTest, TheReachIsTheBoundsAtRestAndHoldsThemBent) {
    const auto view = Actor("animations: {1: {length: 1, tail2: {rotate: 90}, body: {rotate: -30}}}");
    EXPECT_THAT(view->ReachBounds().min, IsAt(view->LocalBounds().min.x, view->LocalBounds().min.y));
    EXPECT_THAT(view->ReachBounds().max, IsAt(view->LocalBounds().max.x, view->LocalBounds().max.y));
    for (float seconds : {0.25f, 0.5f, 1.f}) {
        SCOPED_TRACE(seconds);
        view->SetAnimation("1", false)->SetTrackTime(seconds);
        const Rect bounds = view->LocalBounds(), reach = view->ReachBounds();
        EXPECT_TRUE(glm::all(glm::lessThanEqual(reach.min, bounds.min + 1e-3f)) &&
                    glm::all(glm::greaterThanEqual(reach.max, bounds.max - 1e-3f)));
        // Without an upper limit, a hugely oversized reach would pass the check above.
        EXPECT_LT(reach.Width() * reach.Height(), 2 * bounds.Width() * bounds.Height());
    }
}

TEST_F(PoseTest, AFootStaysPlantedWhereverTheBodyGoes) {
    const auto view =
        Actor("animations: {1: {length: 1, body: {y: {wave: 40}, rotate: {wave: 30}, squash: [0, 0.3]}}}");
    // The thigh and shin hang on the body, but their chain reaches for `foot`, which has no parent
    // and does not move here. So `heel`, the end of the chain, has to stay at the origin while the
    // hip is shifted, turned and squashed.
    for (float time = 0; time < 1; time += 0.1f) EXPECT_THAT(At(view, "1", time, "heel"), IsAt(0, 0)) << time;
    // At a quarter of the wave the body is at its lowest, so the leg has to fold and the knee
    // moves out beyond its drawn x of 10.
    EXPECT_GT(At(view, "1", 0.25f, "shin").x, 10) << "the knee bends the way that it was drawn";
}

TEST_F(PoseTest, ANeckFollowsABoneThatCodeMoves) {
    const auto view = Actor(R"(
bones:
  neck1: {parent: body, at: [10, -120]}
  neck2: {parent: neck1, at: [20, -160]}
  head: {parent: neck2, at: [40, -200]}
  mouth: {parent: head, at: [70, -200]}
  aim: {at: [70, -200]}
reach: [{bones: [neck1, neck2, head], target: aim}]
animations: {1: slide}
)");
    // `aim` starts exactly where `mouth` was drawn, so the chain has nothing to correct and the
    // neck keeps its drawn shape.
    EXPECT_THAT(view->FindBone("neck2").Position(), IsAt(20, 160));
    view->object->SetPosition({1000, 0});
    view->SetAnimation("1", true);
    Vec2 goal;
    // The listener runs on each posing and holds `goal` by reference, so the loop below only has
    // to assign a new value.
    view->onPosed.Listen(view, [&] { view->FindBone("aim").SetPosition(goal); });
    // The first goal is nearly 400 away from the neck's base, while the drawn chain is about 41 +
    // 45 + 30 = 116 long. The mouth must get there all the same, so the neck bones stretch, and
    // the head alone keeps its length of 30.
    for (const Vec2 next : {Vec2(400, 20), Vec2(-90, 150), Vec2(20, 125)}) {
        goal = next;
        Step(5);
        EXPECT_THAT(view->FindBone("mouth").WorldPosition(), IsAt(1000 + goal.x, goal.y));
        EXPECT_NEAR(glm::distance(view->FindBone("head").Position(), goal), 30, 0.1) << "the head keeps its size";
    }
}

TEST_F(PoseTest, PicturesBendSwapAndHang) {
    const auto view = Actor(R"(
parts: {extra: {sprite: animal#hat-tall, bone: foot, pivot: [0, -200], scale: 0.5}}
animations:
  bent: {length: 1, tail2: {rotate: 90}}
  hatted: [{play: rest, show: {hat: {0.5: tall}}}, rest]
)");
    const auto top = [&](const char* animation, float seconds) {
        view->SetAnimation(animation, false)->SetTrackTime(seconds);
        return view->LocalBounds().max.y;
    };
    // The extra hat is pinned by its top edge to the foot at height 0. It is 80 tall at half
    // scale, so it hangs down to -40.
    EXPECT_NEAR(view->LocalBounds().min.y, -40, 0.1);
    EXPECT_NEAR(top("bent", 0), 150, 0.1);
    EXPECT_NEAR(top("hatted", 0.4f), 120, 0.1);
    EXPECT_NEAR(top("hatted", 1.1f), 120, 0.1);
    // Checked last of the three times, so that the hat is showing, with its top at 200, when code
    // overrides it below.
    EXPECT_NEAR(top("hatted", 0.6f), 200, 0.1);
    view->SetAttachment("hat", "none");
    EXPECT_NEAR(view->LocalBounds().max.y, 120, 0.1);
    view->SetAttachment("hat", "");
    EXPECT_NEAR(view->LocalBounds().max.y, 200, 0.1);
}

TEST_F(PoseTest, ABadSourceStopsTheBakeWithItsPlaceAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"animations: {1: jump}", "there is no move 'jump'"},
        {"animations: {1: {play: 1}}", "plays itself"},
        {"animations: {1: {length: 1, horn: {x: 1}}}", "no bone 'horn'"},
        {"animations: {1: {length: 1, body: {turn: 1}}}", "unknown entry 'turn'"},
        {"animations: {1: {length: 1, body: {x: {1.5: 1}}}}", "from 0 to 1"},
        {"animations: {1: {length: 1, body: {x: [0, 1 softly]}}}", "no ease 'softly'"},
        {"animations: {1: {body: {x: 1}}}", "'length' is missing"},
        {"animations: {1: {play: rest, show: {hat: flat}}}", "no variant 'hat-flat'"},
        {"parts: {wing: body}", "animal.svg has no group 'wing'"},
        {"parts: {props#crab: body}", "no file props.svg"},
        {"bones: {horn: {parent: nose, at: [0, 0]}}", "no bone 'nose'"},
        {"reach: [{bones: [thigh, shin], target: heel}]", "must not hang on"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(Bake(std::string("rig: animal\n") + line),
                    AllOf(HasSubstr("test.skeleton.yaml:2: "), HasSubstr(reason)));
    }
}

}  // namespace
