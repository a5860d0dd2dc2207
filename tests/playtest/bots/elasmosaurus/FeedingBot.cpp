#include "islands/elasmosaurus/feeding/ElasmosaurusGame1.h"
#include "playtest/harness/Bot.h"

namespace {

/// Taps the fish that it can reach, the nearest to the elasmosaurus first. Now and then it taps a prickly thing,
/// taps the sea beside a fish, or taps too near the elasmosaurus, where nothing is eaten.
class FeedingBot : public BotFor<ElasmosaurusGame1> {
    void Act() override {
        const Ref<ElasmosaurusGame1_item> fish = Next(EElasmosaurusGame1_itemType::Positive);
        const Ref<ElasmosaurusGame1_item> prickly = Next(EElasmosaurusGame1_itemType::Negative);
        if (prickly && random.Chance(0.12f)) return Tap(prickly->object->Position());
        if (!fish) return Wait(0.3);
        const Vec2 at = fish->object->Position();
        if (random.Chance(0.08f)) return Tap(at + Vec2(random.Range(-260.f, -160.f), random.Range(-60.f, 60.f)));
        if (random.Chance(0.05f)) return Tap({random.Range(180.f, 400.f), random.Range(200.f, 500.f)});
        Tap(at);
    }

    /// Of that kind, on the screen and within reach: the one that will leave reach first.
    Ref<ElasmosaurusGame1_item> Next(EElasmosaurusGame1_itemType kind) const {
        Ref<ElasmosaurusGame1_item> next;
        for (const Ref<SceneObject>& copy : stage->Items()) {
            const Ref<ElasmosaurusGame1_item> item = copy->GetComponent<ElasmosaurusGame1_item>();
            const Vec2 at = copy->Position();
            if (!copy->IsActive() || item->Eatten() || item->ItemType() != kind) continue;
            // Ahead of the drift by a child's reaction, and clear of the gauge.
            if (at.x < REACH_X || at.x > 1200 || at.y > 600) continue;
            if (!next || at.x < next->object->Position().x) next = item;
        }
        return next;
    }

    static constexpr float REACH_X = ElasmosaurusGame1::MIN_TAP_X + 120;
};

REGISTER_BOT(FeedingBot)

}  // namespace
