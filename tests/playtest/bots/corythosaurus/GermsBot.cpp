#include "islands/corythosaurus/germs/CorythosaurusGame1.h"
#include "playtest/harness/Bot.h"

namespace {

/// Taps germs one at a time, not always the nearest and now and then beside them; then rubs the crest in short
/// strokes, starting beside it as often as on it.
class GermsBot : public BotFor<CorythosaurusGame1> {
    void Act() override {
        if (stage->IsRubbing() && stage->_sketchBook->IsTouchEnabled()) return Rub();
        const auto& germs = stage->Germs();
        if (germs.empty()) return Wait(0.3);
        const Ref<CorythosaurusGame1_germ> germ = germs[random.Range(0, static_cast<int>(germs.size()))];
        if (!germ || germ->IsDie()) return Wait(0.1);
        const Vec2 at = germ->object->Position();
        if (random.Chance(0.12f)) return Tap(at + Vec2(random.Range(-150.f, 150.f), random.Range(60.f, 120.f)));
        Tap(at);
    }

    void Rub() {
        const Vec2 crest = stage->_corythoCrestCol->object->Position();
        const Vec2 start = random.Chance(0.4f) ? crest + Vec2(random.Range(-220.f, -140.f), random.Range(-60.f, 60.f))
                                               : crest + Vec2(random.Range(-60.f, 60.f), random.Range(-40.f, 40.f));
        Press(start);
        for (int stroke = 0; stroke < 4; ++stroke) {
            MoveTo(crest + Vec2(random.Range(-85.f, 85.f), random.Range(-60.f, 60.f)));
        }
        Release();
        Hesitate();
    }
};

REGISTER_BOT(GermsBot)

}  // namespace
