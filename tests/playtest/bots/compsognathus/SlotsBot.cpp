#include "islands/compsognathus/slots/CompsognathusGame1.h"
#include "islands/compsognathus/slots/SlotMachine.h"
#include "playtest/harness/Bot.h"

using TovanGameQel::Slot;

namespace {

/// Looks for a reel that does not show Compsognathus yet and swipes it the shorter way round, with now and then a
/// swipe the wrong way, a poke at the first reel or a pause to look at the pictures.
class SlotsBot : public BotFor<CompsognathusGame1> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        const std::vector<Ref<Slot>>& reels = stage->slotMachine->Slots();
        Ref<Slot> pick;
        for (const Ref<Slot>& reel : reels) {
            if (reel->Index() == 0 || reel->Match() || !reel->CanMatchCheck()) continue;
            if (!pick || random.Chance(0.4f)) pick = reel;
        }
        if (!pick) return Wait(0.3);
        if (random.Chance(0.04f)) return Tap(reels.front()->object);
        if (random.Chance(0.04f)) return Wait(random.Range(1.f, 3.f));

        const int shown = pick->ShownSymbol();
        int direction = pick->spriteCnt - shown <= shown ? 1 : -1;
        if (random.Chance(0.12f)) direction = -direction;
        const Vec2 middle = pick->object->Position();
        const float reach = random.Range(30.f, 80.f);
        Drag(middle - Vec2(0, reach * static_cast<float>(direction)),
             middle + Vec2(0, reach * static_cast<float>(direction)));
        Hesitate();
    }
};

REGISTER_BOT(SlotsBot)

}  // namespace
