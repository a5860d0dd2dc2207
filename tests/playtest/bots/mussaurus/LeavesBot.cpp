#include "islands/mussaurus/leaves/MussaurusGame1.h"
#include "islands/mussaurus/leaves/MussaurusGame1_leaf.h"
#include "playtest/harness/Bot.h"

using Tovan::Dino::Mussaurus::MussaurusGame1;
using Tovan::Dino::Mussaurus::MussaurusGame1_leaf;

namespace {

/// Picks a green leaf at an easy pace, now and then a dark one by mistake, one still growing, or the grass.
class LeavesBot : public BotFor<MussaurusGame1> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        if (random.Chance(0.04f)) return Tap(Vec2(random.Range(80.f, 640.f), random.Range(40.f, 100.f)));
        if (random.Chance(0.03f)) return Wait(random.Range(1.f, 3.f));

        std::vector<Ref<MussaurusGame1_leaf>> good, dark;
        for (const Ref<MussaurusGame1_leaf>& leaf : stage->Leaves()) {
            (leaf->ItemType() == EMussaurusGame1_itemType::Positive ? good : dark).push_back(leaf);
        }
        const bool errs = !dark.empty() && random.Chance(0.12f);
        const std::vector<Ref<MussaurusGame1_leaf>>& choice = errs || good.empty() ? dark : good;
        if (choice.empty()) return Wait(0.3);
        const Ref<MussaurusGame1_leaf> leaf = choice[random.Range(0, static_cast<int>(choice.size()))];
        // A leaf that is still growing in gets its tap too, as children do not wait.
        if (leaf->IsBusy() && !random.Chance(0.2f)) return Wait(0.2);
        Tap(leaf->object);
        Hesitate();
    }
};

REGISTER_BOT(LeavesBot)

}  // namespace
