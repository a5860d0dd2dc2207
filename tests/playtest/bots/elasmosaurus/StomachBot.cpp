#include "islands/elasmosaurus/stomach/ElasmosaurusGame3.h"
#include "playtest/harness/Bot.h"

namespace {

/// Mostly drags Bumo so that his stone rolls over the nearest fish; sometimes taps a fish, which brings Bumo to it,
/// and sometimes taps the tummy somewhere, or drags Bumo a little way to nowhere in particular.
class StomachBot : public BotFor<ElasmosaurusGame3> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        const Vec2 bumo = stage->bumo->object->Position();
        const Ref<ElasmosaurusGame3_fish> fish = Nearest(bumo);
        if (!fish) return Wait(0.3);
        const Vec2 at = fish->object->Position();
        const float choice = random.Value();
        if (choice < 0.3f) return Tap(at);
        if (choice < 0.38f) return Tap({random.Range(200.f, 1080.f), random.Range(120.f, 560.f)});
        // Bumo follows the finger with his feet, and his stone is ahead of them.
        const Vec2 stone = stage->bumo->bumoColCollider->Bounds().Center() - bumo;
        const Vec2 aim =
            choice < 0.45f ? bumo + Vec2(random.Range(-200.f, 200.f), random.Range(-100.f, 100.f)) : at - stone;
        Drag(MiddleOf(stage->bumo->object), aim);
    }

    Ref<ElasmosaurusGame3_fish> Nearest(Vec2 from) const {
        Ref<ElasmosaurusGame3_fish> nearest;
        for (const Ref<ElasmosaurusGame3_fish>& fish : stage->Fish()) {
            if (fish->IsDie() || !IsOnScreen(fish->object->Position())) continue;
            if (!nearest ||
                glm::distance(fish->object->Position(), from) < glm::distance(nearest->object->Position(), from)) {
                nearest = fish;
            }
        }
        return nearest;
    }
};

REGISTER_BOT(StomachBot)

}  // namespace
