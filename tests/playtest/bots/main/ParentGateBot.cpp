#include "module/privacy/ParentGate.h"
#include "playtest/harness/Bot.h"

namespace {

/// A child cannot read the gate, so it taps beside the panel, which closes it.
class ParentGateBot : public BotFor<ParentGate> {
public:
    static constexpr bool IS_OVERLAY = true;

private:
    void Act() override {
        Hesitate();
        Tap(Vec2(random.Range(40.f, 200.f), random.Range(40.f, 680.f)));
    }
};

REGISTER_BOT(ParentGateBot)

}  // namespace
