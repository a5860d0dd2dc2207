#include "islands/carnotaurus/runner/CarnoGame2Manager.h"
#include "playtest/harness/Bot.h"

namespace {

using Tovan::Dino::Carnotaurus::Game2::CarnoGame2Manager;
using Tovan::Dino::Carnotaurus::Game2::Obstacle;

/// Swipes as the lessons ask, and then dodges what comes down its side of the road and jumps the stones. It is
/// not always quick enough, and sometimes it dreams and runs into things.
class RunnerBot : public BotFor<CarnoGame2Manager> {
    void Act() override {
        const std::string& lesson = stage->sNeedToMoveDir;
        if (lesson == "right") return Swipe({SWIPE, 0});
        if (lesson == "up") return Swipe({0, SWIPE});
        if (!stage->bTutorialClear || stage->bGameEnd || stage->lockImg->IsLocked()) return Wait(0.2);
        if (random.Chance(0.02f)) return Wait(random.Range(1.f, 2.f));  // looking at the friends

        const float carnoY = stage->crano->object->Position().y;
        for (const Ref<Obstacle>& item : stage->obstacleList) {
            if (!item->collider || item->isDie) continue;
            const float y = item->object->Position().y;
            if (item->eItemType == ECranoGame2_itemType::STONE && !stage->bFever) {
                if (y > carnoY + JUMP_FROM && y < carnoY + JUMP_UNTIL) return Swipe({0, SWIPE});
            } else if (IsOnMySide(item) && item->eItemType != ECranoGame2_itemType::FEVER && !stage->bFever) {
                if (y > carnoY + DODGE_FROM && y < carnoY + DODGE_UNTIL) return Swipe({IsLeft() ? SWIPE : -SWIPE, 0});
            }
        }
        Wait(0.1);
    }

    void Swipe(Vec2 by) {
        const Vec2 from = stage->crano->object->Position() + Vec2(random.Range(-60.f, 60.f), 120);
        Press(from);
        MoveTo(from + by);
        Release();
        Wait(0.2);
    }

    bool IsLeft() const { return stage->crano->object->Position().x < 640; }
    bool IsOnMySide(Ref<Obstacle> item) const { return (item->ePosType == ECranoGame2_itemPosType::LEFT) == IsLeft(); }

    static constexpr float SWIPE = 220;
    /// How far up the road, from the carnotaur's feet, a thing must be for the bot to act.
    static constexpr float JUMP_FROM = 90;
    static constexpr float JUMP_UNTIL = 190;
    static constexpr float DODGE_FROM = 130;
    static constexpr float DODGE_UNTIL = 330;
};

REGISTER_BOT(RunnerBot)

}  // namespace
