#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TargetJoint.h"
#include "support/EngineTest.h"

namespace {

/// The physical side of the main scene's row of dinosaurs. Its timings only work at the engine's scale, step and
/// speed cap, which makes it the measure of all three.
class Row : public Component {
public:
    static constexpr int COUNT = 10;
    static constexpr int CENTRE_SLOT = 4;
    static constexpr float SPACING = 425;
    static constexpr float CENTRE_Y = -37;

    void Start() override {
        for (int i = 0; i < COUNT; ++i) {
            const Ref<RigidBody> body = SceneObject::Create(std::to_string(i), object)->AddComponent<RigidBody>();
            body->gravityScale = 0;
            body->object->AddComponent<TargetJoint>()->maxForce = 0;
            body->object->SetLocalPosition({SPACING * (i - CENTRE_SLOT), i == CENTRE_SLOT ? CENTRE_Y : 0});
            _slots.push_back(body->object->Position());
            _bodies.push_back(body);
        }
    }

    /// Spins the row in the next update, as a tap would. A positive distance moves it to the left.
    void SpinBy(int places) { _places = places; }
    Ref<RigidBody> Centre() const { return _bodies[CENTRE_SLOT]; }

    void Update() override {
        if (_places != 0) StartRoutine(Spin(std::exchange(_places, 0)));
        for (const Ref<SceneObject>& dinosaur : object->Children()) {
            const float x = dinosaur->LocalPosition().x;
            // One that has just wrapped lies beyond the other bound, so only the bound ahead counts.
            const float speed = dinosaur->GetComponent<RigidBody>()->Velocity().x;
            if (!_isJointed && speed < 0 && x <= -1860) dinosaur->SetLocalX(x + SPACING * COUNT);
            if (!_isJointed && speed > 0 && x >= 2285) dinosaur->SetLocalX(x - SPACING * COUNT);
            const float y = std::abs(x) <= SPACING / 2 ? CENTRE_Y : 0;
            if (std::abs(dinosaur->LocalPosition().y - y) > 30) dinosaur->SetLocalY(y);
        }
    }

private:
    Routine Spin(int places) {
        constexpr float SECONDS_PER_PLACE[] = {0, 0.0845f, 0.077f, 0.0845f, 0.095f, 0.1f, 0.11f, 0.13f, 0.145f, 0.15f};
        _isJointed = false;
        for (const Ref<RigidBody>& body : _bodies) {
            body->linearDrag = 1;
            body->GetComponent<TargetJoint>()->maxForce = 0;
            body->AddRelativeForce({-SPACING * places * SPACING, 0});
        }
        co_await Seconds(SECONDS_PER_PLACE[std::abs(places)] * std::abs(places));

        _isJointed = true;
        std::ranges::stable_sort(_bodies, {}, [](Ref<RigidBody> body) { return body->object->LocalPosition().x; });
        for (int i = 0; i < COUNT; ++i) {
            _bodies[i]->linearDrag = 30;
            _bodies[i]->GetComponent<TargetJoint>()->target = _slots[i];
            _bodies[i]->GetComponent<TargetJoint>()->maxForce = 10000;
        }
    }

    /// Left to right, as of the last snap.
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Vec2> _slots;
    int _places = 0;
    bool _isJointed = false;

    COMPONENT(Row)
};

class CarouselTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(CarouselTest, EveryDistanceLandsOnItsDinosaurAndComesToRest) {
    // Frames and fixed steps drift against each other, so each spin is tried from several moments.
    constexpr int PHASES = 10;
    framesPerSecond = GetParam();
    const Ref<Row> row = Spawn<Row>();
    row->object->SetPosition({640, 300});
    Step();

    int centre = Row::CENTRE_SLOT;
    for (int places = -9; places <= 9; ++places) {
        for (int phase = 0; phase < PHASES && places != 0; ++phase) {
            SCOPED_TRACE(testing::Message() << places << " places, phase " << phase);
            engine->Frame(Time::FIXED_STEP * (1 - Time::FixedStepShare() + float(phase) / PHASES));
            row->SpinBy(places);
            Wait(4);

            const int landed = std::stoi(row->Centre()->object->Name());
            EXPECT_EQ(landed, (centre + places + Row::COUNT) % Row::COUNT);
            EXPECT_EQ(row->Centre()->Velocity().x, 0);
            EXPECT_NEAR(row->Centre()->object->LocalPosition().x, 0, 0.001);
            centre = landed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CarouselTest, testing::Values(30, 60, 144),
                         testing::PrintToStringParamName());

}  // namespace
