#include "islands/microraptor/flapping/MicroraptorGame1.h"
#include "playtest/harness/Bot.h"

using Tovan::Dino::Microraptor::MicroraptorGame1;

namespace {

/// Taps the Microraptor in eager little bursts, now and then misses it or stops to look, and at a full gauge
/// drums on it as fast as small fingers go.
class FlappingBot : public BotFor<MicroraptorGame1> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.2);
        const Vec2 micro = MiddleOf(Find("body"));
        if (random.Chance(0.05f)) return Tap(micro + Vec2(random.Range(260.f, 420.f), random.Range(-60.f, 120.f)));
        if (random.Chance(0.03f)) return Wait(random.Range(1.f, 3.f));

        const bool isNearlyFull = stage->guage->Value() > NEARLY_FULL;
        const int taps = isNearlyFull ? 8 : random.Range(3, 7);
        for (int i = 0; i < taps && stage->IsPlaying(); ++i) QuickTap(micro + Vec2(random.Range(-60.f, 60.f), 0));
        if (!isNearlyFull) Wait(random.Range(0.f, 0.3f));
    }

    static constexpr float NEARLY_FULL = 0.97f;
};

REGISTER_BOT(FlappingBot)

}  // namespace
