#include "islands/velociraptor/runner/VelociraptorGame2.h"
#include "playtest/harness/Bot.h"

using namespace Tovan::Dino::Velocirpator;

namespace {

/// Watches what comes towards the Velociraptor and taps to jump over bananas, stones and bombs and up to meat in
/// the air. Like a child it is often a little early or late, forgets now and then, and sometimes taps for fun.
class RunnerBot : public BotFor<VelociraptorGame2> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.2);
        if (random.Chance(0.01f)) return TapAnywhere();  // for the fun of it

        const Vec2 raptor = stage->_raptor->object->Position();
        const float speed = std::max(stage->_mapScrollManager->_scrollSpeed, 1.f);
        for (const Ref<Item>& item : stage->Items()) {
            if (!item->Active() || item->Die() || !item->Look() || !item->Look()->IsActive()) continue;
            const Vec2 at = item->Look()->Position();
            const float seconds = (at.x - raptor.x) / speed;
            if (seconds < 0 || seconds > 1) continue;
            const bool isUp = at.y > raptor.y + HIGH;
            const bool isWorthAJump = item->ItemType() == EItemType::Negative || isUp;
            if (!isWorthAJump || seconds > _lead) continue;
            _lead = random.Range(0.15f, 0.6f);           // the moment of the next jump
            if (random.Chance(0.15f)) return Wait(0.4);  // it did not see this one coming
            return TapAnywhere();
        }
        Wait(0.05);
    }

    void TapAnywhere() { QuickTap({random.Range(300.f, 1100.f), random.Range(150.f, 560.f)}); }

    /// Above this, a meat needs a jump.
    static constexpr float HIGH = 100;
    float _lead = 0.4f;
};

REGISTER_BOT(RunnerBot)

}  // namespace
