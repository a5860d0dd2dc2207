#include "islands/stegoceras/duel/StegocerasGame2.h"
#include "islands/stegoceras/duel/StegocerasGame2_stego.h"
#include "playtest/harness/Bot.h"

using namespace Tovan::Dino::Stegoceras;

namespace {

/// Taps the Stegoceras in eager bursts, a little too fast at times, stops now and then to watch, and sometimes
/// taps the rival instead.
class DuelBot : public BotFor<StegocerasGame2> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.2);
        const Vec2 stego = stage->_stego->object->Position() + Vec2(0, 150);
        if (random.Chance(0.05f)) return Tap(stego + Vec2(random.Range(300.f, 420.f), random.Range(-40.f, 80.f)));
        if (random.Chance(0.04f)) return Wait(random.Range(1.f, 2.f));
        const int taps = random.Range(2, 5);
        for (int i = 0; i < taps && stage->IsPlaying(); ++i) {
            Tap(stego + Vec2(random.Range(-70.f, 70.f), random.Range(-60.f, 60.f)));
            Wait(random.Range(0.15f, 0.4f));
        }
        Wait(random.Range(0.2f, 0.6f));
    }
};

REGISTER_BOT(DuelBot)

}  // namespace
