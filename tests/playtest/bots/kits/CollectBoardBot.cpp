/*
 * Plays a collecting board one drag per turn. Act sorts the enabled, active start items into right
 * and wrong, picks one at random and drags it to a point 40 units off the basket's position in y.
 */
#include "kits/board/TovanCollect.h"
#include "playtest/harness/Bot.h"

namespace {

using Tovan::TovanCollect;

/// Carries what lies on the bank into the basket, the wrong things now and then, and sometimes drops short.
class CollectBoardBot : public BotFor<TovanCollect> {
public:
    static Event<>* ClearEvent(Ref<TovanCollect> board) { return &board->onAllItemSuccess; }

private:
    void Act() override {
        const Ref<TovanCollect> board = stage;
        if (!board->IsTouchEnable()) return Wait(0.2);
        std::vector<const TovanCollect::StartItem*> right, wrong;
        for (const TovanCollect::StartItem& item : board->startItems) {
            if (item.isEnabled && item.obj->IsActive()) (item.isCorrectItem ? right : wrong).push_back(&item);
        }
        // With no right item left the turn is only a wait, even if wrong ones remain, so the
        // random index below never meets an empty list.
        if (right.empty()) return Wait(0.2);
        const bool isMistake = !wrong.empty() && random.Chance(0.2f);
        const auto& choice = isMistake ? wrong : right;
        const TovanCollect::StartItem& item = *choice[random.Range(0, int(choice.size()))];
        const Vec2 basket = board->endItem.obj->Position() + Vec2(0, 40);
        Hesitate();
        Drag(item.obj->Position(), random.Chance(0.1f) ? basket + Vec2(0, 250) : basket);
    }
};

REGISTER_BOT(CollectBoardBot)

}  // namespace
