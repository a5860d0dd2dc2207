#include "islands/compsognathus/eggs/CompsognathusGame2.h"
#include "islands/compsognathus/eggs/YabaweEgg.h"
#include "playtest/harness/Bot.h"

using TovanGameQel::YabaweEgg;

namespace {

/// Watches the eggs and mostly taps the one that Compsognathus went into; now and then loses track and taps
/// another, or looks away for a moment before choosing.
class EggsBot : public BotFor<CompsognathusGame2> {
    void Act() override {
        if (!stage->IsAwaitingPick()) return Wait(0.3);
        if (random.Chance(0.05f)) return Wait(random.Range(1.f, 4.f));
        const std::vector<Ref<YabaweEgg>>& eggs = stage->CurrentRound().eggs;
        Ref<YabaweEgg> pick = eggs[random.Range(0, static_cast<int>(eggs.size()))];
        if (random.Chance(0.75f)) {
            for (const Ref<YabaweEgg>& egg : eggs) {
                if (egg->Character() == EGG_CHARACTER_TYPE::COMPSOG) pick = egg;
            }
        }
        Hesitate();
        Tap(pick->object);
    }
};

REGISTER_BOT(EggsBot)

}  // namespace
