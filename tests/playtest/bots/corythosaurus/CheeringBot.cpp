#include "islands/corythosaurus/cheering/CorythosaurusGame2.h"
#include "playtest/harness/Bot.h"

namespace {

/// Taps the glum dinosaur all over, and sometimes the grass beside it; at the party it chases the bubbles it sees,
/// often a moment too late.
class CheeringBot : public BotFor<CorythosaurusGame2> {
    void Act() override {
        if (stage->IsCheering()) {
            const Vec2 body = MiddleOf(stage->_corytho->_inputs.front()->object);
            if (random.Chance(0.15f))
                return Tap(body + Vec2(random.Chance(0.5f) ? -330 : 330, random.Range(-150.f, 0.f)));
            return Tap(body + Vec2(random.Range(-140.f, 140.f), random.Range(-120.f, 120.f)));
        }
        if (!stage->IsDancing()) return Wait(0.3);
        for (const Ref<CorythosaurusGame2_bubble>& bubble : stage->Bubbles()) {
            const Ref<SceneObject> film = bubble->_shakeTarget;
            const Vec2 at = film->Position();
            if (!bubble->IsUse() || bubble->Die() || !IsOnScreen(at) || at.y < 120 || at.y > 600) continue;
            // By the time a small hand gets there the bubble has risen a little.
            return QuickTap(random.Chance(0.3f) ? at + Vec2(0, -90) : at);
        }
        Wait(0.3);
    }
};

REGISTER_BOT(CheeringBot)

}  // namespace
