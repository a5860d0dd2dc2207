/*
 * Plays a sticker board one drag per turn: Act picks at random among the enabled, active stickers
 * and drags it to one of the end items.
 */
#include "kits/board/TovanSticker.h"
#include "playtest/harness/Bot.h"

namespace {

using Tovan::TovanSticker;

/// Carries a sticker from the bar to its place, now and then to the wrong one first.
class StickerBoardBot : public BotFor<TovanSticker> {
public:
    static Event<>* ClearEvent(Ref<TovanSticker> board) { return &board->onAllItemSuccess; }

private:
    void Act() override {
        const Ref<TovanSticker> board = stage;
        if (!board->IsTouchEnable()) return Wait(0.2);
        std::vector<const TovanSticker::ItemInfo*> waiting;
        for (const TovanSticker::ItemInfo& item : board->startItems) {
            if (item.isEnabled && item.obj->IsActive()) waiting.push_back(&item);
        }
        if (waiting.empty()) return Wait(0.2);
        const TovanSticker::ItemInfo& sticker = *waiting[random.Range(0, int(waiting.size()))];
        // itemIndex is the sticker's own place in endItems. The random draw covers that place too,
        // so with 5 places a wrong one comes up in 0.2 * 4/5 = 16% of turns.
        const int place = random.Chance(0.2f) ? random.Range(0, int(board->endItems.size())) : sticker.itemIndex;
        const Ref<SceneObject> target = board->endItems[place].obj;
        Hesitate();
        Drag(sticker.obj->Position(), target->Position());
    }
};

REGISTER_BOT(StickerBoardBot)

}  // namespace
