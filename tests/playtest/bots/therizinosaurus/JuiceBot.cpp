#include "engine/physics/RigidBody.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3_fruit.h"
#include "playtest/harness/Bot.h"

namespace {

/// Swipes across a fruit that it sees, where the fruit is about to be, and now and then across a bomb or the empty
/// sky. In the tutorial it swipes across the tutorial fruit.
class JuiceBot : public BotFor<TherizinosaurusGame3> {
    void Act() override {
        if (!stage->IsPlaying() && !stage->IsTutorial()) return Wait(0.3);
        if (random.Chance(0.05f)) return Swipe({random.Range(200.f, 1080.f), random.Range(250.f, 600.f)});
        Ref<TherizinosaurusGame3_fruit> target;
        for (const Ref<SceneObject>& entry : stage->Fruits()) {
            if (!entry || !entry->IsActive()) continue;
            const Ref<TherizinosaurusGame3_fruit> fruit = entry->GetComponent<TherizinosaurusGame3_fruit>();
            const Vec2 at = entry->Position();
            const bool isSeen = at.y > 150 && at.y < 680 && at.x > 60 && at.x < 1220;
            if (!fruit->CanSliced() || !isSeen) continue;
            if (fruit->IsBomb() && !random.Chance(0.1f)) continue;  // now and then it swipes a bomb all the same
            target = fruit;
            break;
        }
        if (!target) return Wait(0.2);
        const Ref<RigidBody> body = target->_rig;
        const Vec2 ahead = body ? body->Velocity() * REACTION : Vec2(0);
        Swipe(target->object->Position() + ahead);
    }

    void Swipe(Vec2 through) {
        const Vec2 across(random.Range(120.f, 180.f), random.Range(-60.f, 60.f));
        Press(through - across);
        MoveTo(through + across);
        Release();
        Wait(random.Range(0.2f, 0.7f));
    }

    /// Seconds ahead that it aims, as it takes a moment to reach the fruit.
    static constexpr float REACTION = 0.25f;
};

REGISTER_BOT(JuiceBot)

}  // namespace
