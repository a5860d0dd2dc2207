#include "kits/scope/TovanScope.h"
#include "playtest/harness/Bot.h"

namespace {

/// Takes the window and carries it to where the target hides, wandering first now and then, and rests it there.
class ScopeBot : public BotFor<TovanScope> {
public:
    static Event<>* ClearEvent(Ref<TovanScope> scope) { return &scope->common.targetFind; }

private:
    void Act() override {
        if (!stage->IsSearching()) return Wait(0.2);
        Hesitate();
        Press(stage->object->Position());
        if (random.Chance(0.3f)) MoveTo({random.Range(100.f, 1180.f), random.Range(100.f, 620.f)});
        MoveTo(stage->TargetPosition());
        Wait(stage->type01.gageSpeedPerSec + 0.5);
        Release();
    }
};

REGISTER_BOT(ScopeBot)

}  // namespace
