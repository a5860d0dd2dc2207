/*
 * Runs bodies through simulated time and compares where they end up with hand calculations. Most
 * bodies are spawned in code, some without gravity so that a single influence can be measured; two
 * tests load a small scene instead. Waiting advances frames, and physics runs in fixed steps
 * within them, so forces, sleep, contacts and joints show their effect after a wait. Trigger
 * messages are gathered by a component that records the name of the other collider's object.
 */
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TargetJoint.h"
#include "engine/physics/TriggerContacts.h"
#include "support/EngineTest.h"

namespace {

class ContactLog : public Component, public TriggerHandler {
public:
    void OnTriggerEnter(Ref<Collider> other) override { lines.push_back("enter " + other->object->Name()); }
    void OnTriggerExit(Ref<Collider> other) override { lines.push_back("exit " + other->object->Name()); }

    std::vector<std::string> lines;

    COMPONENT(ContactLog)
};

class RigidBodyTest : public EngineTest {
protected:
    // Gravity is off, so any speed comes from what the test applies. Without a parent the body
    // stands at the top level.
    Ref<RigidBody> Weightless(Ref<Transform> parent = {}) {
        const Ref<RigidBody> body = Spawn<RigidBody>("body", parent);
        body->gravityScale = 0;
        return body;
    }
};

TEST_F(RigidBodyTest, AForceActsForOneStepAndSpeedIsCappedAtAHundredUnitsAStep) {
    const Ref<RigidBody> light = Weightless(), heavy = Weightless(), rocket = Weightless();
    heavy->mass = 4;
    light->AddForce({1000, 0});
    heavy->AddForce({1000, 0});
    heavy->AddImpulse({0, 100});
    rocket->AddForce({1e7f, 0});
    Wait(1);
    // A force lasts one step of 0.02 s: 1000 × 0.02 is 20 for the light body and a quarter of that
    // at mass 4. An impulse is not multiplied by the step, so 100 / 4 gives 25.
    EXPECT_NEAR(light->Velocity().x, 20, 0.01);
    EXPECT_NEAR(heavy->Velocity().x, 5, 0.01);
    EXPECT_NEAR(heavy->Velocity().y, 25, 0.01);
    // Uncapped, the rocket would reach 200000 units a second, or 4000 a step; the cap leaves 100 a
    // step.
    EXPECT_NEAR(rocket->Velocity().x * Time::FIXED_STEP, 100, 0.01);
}

TEST_F(RigidBodyTest, MovesEvenlyBetweenStepsWhileCodeSetsItsOtherAxisUnderAScaledParent) {
    // At 144 frames a second the frames do not line up with the physics steps, so even motion
    // needs positions in between. 1440 / 144 gives the 10 units expected per frame.
    framesPerSecond = 144;
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalScale({-0.5f, 2});
    const Ref<RigidBody> body = Weightless(parent);
    body->SetVelocity({1440, 0});
    Wait(0.1);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = body->object->Position().x;
        // Writing the local y every frame must neither disturb the movement in x nor be
        // overwritten by the simulation.
        body->object->SetLocalY(frame);
        Step();
        ASSERT_NEAR(body->object->Position().x - before, 10, 0.02);
        ASSERT_NEAR(body->object->LocalPosition().y, frame, 0.001);
    }

    body->object->SetLocalPosition({100, 100});
    body->SetVelocity({0, 0});
    Wait(1);
    // The parent's scale turns the local (100, 100) into (-50, 200). The body must stay where it
    // was put and not return to its simulated place.
    EXPECT_NEAR(glm::distance(body->object->Position(), {-50, 200}), 0, 0.001);
}

TEST_F(RigidBodyTest, LandsSleepsJumpsAndFallsWhenItsFloorGoes) {
    LoadScene(R"(
- name: stage
  children:
    - name: bowl
      PolygonCollider: {points: [[-300, 200], [-300, -50], [300, -50], [300, 200], [250, 0], [-250, 0]]}
    - name: runner
      position: [0, 300]
      RigidBody: {freezeRotation: true, gravityScale: 4}
      CircleCollider: {radius: 40}
      children:
        - {name: feet, position: [0, -40], BoxCollider: {size: [30, 10], isTrigger: true}}
)");
    const Ref<RigidBody> runner = Find<RigidBody>("runner");
    const auto isOnGround = [] {
        return std::ranges::count(Find<Collider>("feet")->Overlapping(), Find<Collider>("bowl"));
    };
    Wait(2);
    // The bowl's floor is at height 0 and the circle's radius is 40. A velocity of exactly zero,
    // not just a small one, shows that the body has come to rest.
    EXPECT_NEAR(runner->object->Position().y, 40, 1);
    EXPECT_EQ(runner->Velocity(), Vec2(0));
    EXPECT_TRUE(isOnGround());

    // The stage moves with the resting runner inside it, so later checks use local positions. The
    // impulse must also wake the body.
    Find("stage")->MoveBy({-1280, 500});
    runner->AddImpulse({0, 1000});
    Wait(0.5);
    // The peak is v² / 2g above the start at 40, with v = 1000 and gravity taken four times; the
    // tolerance allows for stepping and for not being exactly at the peak.
    EXPECT_NEAR(runner->object->LocalPosition().y, 40 + 1000 * 1000 / (2 * 4 * RigidBody::GRAVITY), 15);
    EXPECT_FALSE(isOnGround());
    Wait(2);
    EXPECT_NEAR(glm::distance(runner->object->LocalPosition(), {0, 40}), 0, 1);

    // Nothing touches the runner here, so losing its support has to be enough to wake it.
    Find("bowl")->Destroy();
    Wait(0.5);
    EXPECT_LT(runner->object->LocalPosition().y, -100);
}

TEST_F(RigidBodyTest, KinematicUnsimulatedAndDisabledBodiesAreLeftAlone) {
    const Ref<RigidBody> carrier = Spawn<RigidBody>();
    const Ref<RigidBody> passenger = Spawn<RigidBody>("passenger", carrier->object);
    const Ref<RigidBody> loose = Weightless(carrier->object);
    carrier->isKinematic = true;
    carrier->SetVelocity({100, 0});
    carrier->AddForce({0, 1e5f});
    passenger->simulated = false;
    Wait(1.02);
    // The carrier moves at its set velocity and ignores both gravity and the force. The
    // unsimulated passenger is carried along as a plain child, while the simulated loose body
    // keeps its world place.
    EXPECT_NEAR(glm::distance(carrier->object->Position(), {100, 0}), 0, 1);
    EXPECT_EQ(passenger->object->LocalPosition(), Vec2(0));
    EXPECT_NEAR(glm::length(loose->object->Position()), 0, 0.01);

    carrier->object->SetActive(false);
    carrier->object->SetPosition({7, 7});
    carrier->object->SetActive(true);
    Wait(0.2);
    // The old velocity of 100 would have carried it 20 units in this time, so it must not survive
    // switching the object off and on.
    EXPECT_NEAR(glm::distance(carrier->object->Position(), {7, 7}), 0, 0.001);
}

TEST_F(RigidBodyTest, AJointPullsASleepingBodyUntilItIsDisabled) {
    const Ref<RigidBody> body = Spawn<RigidBody>();
    const Ref<TargetJoint> joint = body->object->AddComponent<TargetJoint>();
    Wait(2);
    EXPECT_EQ(body->Velocity(), Vec2(0));
    // Until now the joint has held the body still against gravity; a new target must wake it.
    joint->target = Vec2(300, 200);
    Wait(2);
    EXPECT_NEAR(glm::distance(body->object->Position(), {300, 200}), 0, 1);
    joint->SetEnabled(false);
    Wait(1);
    EXPECT_LT(body->object->Position().y, 0);
}

TEST_F(RigidBodyTest, FallsThroughATriggerWhichTellsBothSidesOnce) {
    LoadScene(R"(
- {name: floor, BoxCollider: {size: [500, 50], isTrigger: true}, ContactLog: {}}
- {name: wall, BoxCollider: {size: [50, 50], offset: [200, 0]}}
- name: fruit
  position: [0, 200]
  RigidBody: {}
  ContactLog: {}
  children:
    - {name: peel, CircleCollider: {}}
)");
    Wait(2);
    // The collider sits on the child, yet the body's object is told as well. The floor hears the
    // name of the collider's own object, peel. The wall overlaps the floor, but neither has a
    // body, so no contact between them is reported.
    EXPECT_THAT(Find<ContactLog>("fruit")->lines, ElementsAre("enter floor", "exit floor"));
    EXPECT_THAT(Find<ContactLog>("floor")->lines, ElementsAre("enter peel", "exit peel"));
}

}  // namespace
