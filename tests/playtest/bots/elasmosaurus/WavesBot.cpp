#include "islands/elasmosaurus/waves/ElasmosaurusGame2.h"
#include "playtest/harness/Bot.h"

namespace {

/// Taps the falling stone that is nearest to sinking. Now and then it taps a bomb, taps the water where a stone
/// has just gone, or taps one that has already sunk.
class WavesBot : public BotFor<ElasmosaurusGame2> {
    void Act() override {
        const Ref<ElasmosaurusGame2_Item> stone = Next(EElasmosaurusGame2_itemType::Positive);
        const Ref<ElasmosaurusGame2_Item> bomb = Next(EElasmosaurusGame2_itemType::Negative);
        if (bomb && random.Chance(0.12f)) return Tap(bomb->object->Position());
        if (!stone) return Wait(0.3);
        const Vec2 at = stone->object->Position();
        if (random.Chance(0.1f)) return Tap(at + Vec2(random.Range(-40.f, 40.f), -random.Range(140.f, 220.f)));
        Tap(at);
    }

    /// Of that kind, still falling and on the screen below the ledge: the lowest, which sinks first.
    Ref<ElasmosaurusGame2_Item> Next(EElasmosaurusGame2_itemType kind) const {
        Ref<ElasmosaurusGame2_Item> next;
        for (const Ref<SceneObject>& copy : stage->Items()) {
            const Ref<ElasmosaurusGame2_Item> item = copy->GetComponent<ElasmosaurusGame2_Item>();
            const Vec2 at = copy->Position();
            if (!copy->IsActive() || item->Eatten() || item->IsDie() || item->ItemType() != kind) continue;
            if (at.y > 560 || !IsOnScreen(at)) continue;
            if (!next || at.y < next->object->Position().y) next = item;
        }
        return next;
    }
};

REGISTER_BOT(WavesBot)

}  // namespace
