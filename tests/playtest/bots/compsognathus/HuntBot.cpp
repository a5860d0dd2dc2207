#include "islands/compsognathus/hunt/Actors.h"
#include "islands/compsognathus/hunt/Lizard.h"
#include "islands/compsognathus/hunt/MiniGameManager.h"
#include "playtest/harness/Bot.h"

using Tovan::Dino::Compsognathus::Game3::Lizard;
using Tovan::Dino::Compsognathus::Game3::MiniGameManager;

namespace {

/// Taps a lizard, often one near Compsognathus, and watches it being caught; now and then taps the grass instead,
/// or picks another lizard before the first is caught.
class HuntBot : public BotFor<MiniGameManager> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        if (random.Chance(0.06f)) return Tap(Vec2(random.Range(100.f, 1180.f), random.Range(60.f, 480.f)));
        if (random.Chance(0.03f)) return Wait(random.Range(1.f, 3.f));

        const Vec2 hunter = stage->compsog->object->Position();
        Ref<Lizard> pick;
        float nearest = 0;
        for (const Ref<Lizard>& lizard : stage->Lizards()) {
            if (!lizard->object->IsActive() || !lizard->Alive() || lizard->IsBeingEatten()) continue;
            const Vec2 at = lizard->object->Position();
            if (!IsOnScreen(at)) continue;
            const float distance = glm::distance(at, hunter) * random.Range(0.6f, 1.6f);
            if (!pick || distance < nearest) {
                pick = lizard;
                nearest = distance;
            }
        }
        if (!pick) return Wait(0.3);
        Tap(pick->object);
        const int caught = stage->Catches();
        if (random.Chance(0.85f)) WaitUntil([this, caught] { return stage->Catches() > caught; }, 3);
    }
};

REGISTER_BOT(HuntBot)

}  // namespace
