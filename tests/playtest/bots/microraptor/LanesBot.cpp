#include "islands/microraptor/lanes/MicroraptorGame2.h"
#include "playtest/harness/Bot.h"

using Tovan::Dino::Microraptor::MicroraptorGame2;
using Tovan::Dino::Microraptor::MicroraptorGame2_item;

namespace {

/// Watches the next bug coming up and taps beside the Microraptor on its side, or presses a lane button. It is
/// slow to react, sometimes taps the wrong side or too near, and pays bombs no heed.
class LanesBot : public BotFor<MicroraptorGame2> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.2);
        const Vec2 micro = stage->micro->object->Position();
        const Ref<MicroraptorGame2_item> bug = NextBug(micro);
        if (!bug) return Wait(0.2);

        const float away = bug->object->Position().x - micro.x;
        if (std::abs(away) < LANE_WIDTH / 2) return Wait(0.2);
        const float side = random.Chance(0.1f) ? -away : away;
        if (random.Chance(0.1f)) return Tap(micro + Vec2(random.Range(-40.f, 40.f), 60));  // too near: nothing happens
        if (random.Chance(0.25f))
            return Tap(MiddleOf(side > 0 ? stage->moveRightBtn->object : stage->moveLeftBtn->object));
        Tap({micro.x + (side > 0 ? 1.f : -1.f) * random.Range(140.f, 300.f), random.Range(200.f, 520.f)});
    }

    /// The nearest bug below the Microraptor that is on the screen.
    Ref<MicroraptorGame2_item> NextBug(Vec2 micro) const {
        Ref<MicroraptorGame2_item> next;
        for (const Ref<MicroraptorGame2_item>& item : stage->Items()) {
            const Vec2 at = item->object->Position();
            if (!item->IsInsect() || item->IsDie() || at.y > micro.y || at.y < 0) continue;
            if (!next || at.y > next->object->Position().y) next = item;
        }
        return next;
    }

    static constexpr float LANE_WIDTH = 160;
};

REGISTER_BOT(LanesBot)

}  // namespace
