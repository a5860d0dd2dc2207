#include <ranges>

#include "islands/carnotaurus/feeding/CarnoGame1Manager.h"
#include "playtest/harness/Bot.h"

namespace {

using Tovan::Dino::Carnotaurus::Game1::CarnoGame1Manager;
using Tovan::Dino::Carnotaurus::Game1::Food;

/// Picks a food off the belt and carries it to the mouth. Now and then it takes a vegetable, a bad food or a bomb,
/// or lets go before it gets there.
class FeedingBot : public BotFor<CarnoGame1Manager> {
    void Act() override {
        if (!stage->bGameStart || stage->itemClickLockImage->IsLocked()) return Wait(0.3);
        Wait(random.Range(0.8f, 2.5f));  // watching the belt
        const Ref<Food> food = Choose(random.Chance(0.15f));
        if (!food) return Wait(0.3);

        Press(food->itemObj->Position());
        const Vec2 mouth = stage->foodCheckCollider->Bounds().Center();
        const bool isDroppedShort = random.Chance(0.1f);
        MoveTo(isDroppedShort ? Vec2(mouth.x + random.Range(250.f, 500.f), mouth.y - 60) : mouth);
        Release();
        Hesitate();
    }

    /// A food well on the screen that a child would go for, the one that has come in last.
    Ref<Food> Choose(bool anyKind) const {
        for (const Ref<Food>& food : stage->generatedFoodList | std::views::reverse) {
            if (!food || food->isDie || !food->itemObj || food->itemObj->Parent() != food->object) continue;
            const Vec2 at = food->itemObj->Position();
            if (at.x < 520 || at.x > 1150) continue;
            if (anyKind || food->curItemState == ECranoGame1_itemState::GOOD) return food;
        }
        return {};
    }
};

REGISTER_BOT(FeedingBot)

}  // namespace
