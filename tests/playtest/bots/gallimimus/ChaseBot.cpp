#include "islands/gallimimus/chase/GallimimusGame2.h"
#include "islands/gallimimus/chase/GallimimusGame2_gallimi.h"
#include "playtest/harness/Bot.h"

using namespace Tovan::Dino::Gallimimus;

namespace {

/// Taps the running Gallimimus in eager bursts, with rests in between that let the chaser catch up now and then;
/// sometimes it misses, or stops to watch the chaser roar.
class ChaseBot : public BotFor<GallimimusGame2> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        const Vec2 gallimi = MiddleOf(stage->_gallimi->object);
        if (random.Chance(0.05f)) return Tap(gallimi + Vec2(random.Range(-420.f, -260.f), random.Range(-40.f, 120.f)));
        if (random.Chance(0.04f)) return Wait(random.Range(1.5f, 4.f));

        const int taps = random.Range(3, 9);
        for (int i = 0; i < taps && stage->IsPlaying(); ++i)
            QuickTap(gallimi + Vec2(random.Range(-70.f, 70.f), random.Range(-60.f, 60.f)));
        Wait(random.Range(0.2f, 1.2f));
    }
};

REGISTER_BOT(ChaseBot)

}  // namespace
