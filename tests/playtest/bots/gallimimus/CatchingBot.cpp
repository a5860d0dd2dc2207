#include "islands/gallimimus/catching/GallimimusGame1.h"
#include "islands/gallimimus/catching/GallimimusGame1_gallimi.h"
#include "islands/gallimimus/catching/GallimimusGame1_item.h"
#include "playtest/harness/Bot.h"

using namespace Tovan::Dino::Gallimimus;

namespace {

/// Watches the fruit come down and taps the sand under the one it wants, a little off; now and then it goes for a
/// rotten fruit or a bomb by mistake, taps somewhere else, or stops to watch.
class CatchingBot : public BotFor<GallimimusGame1> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.3);
        if (random.Chance(0.04f)) return Tap(Vec2(random.Range(200.f, 1200.f), random.Range(80.f, 240.f)));
        if (random.Chance(0.02f)) return Wait(random.Range(1.f, 3.f));

        const Ref<GallimimusGame1_item> wanted = Choose();
        if (!wanted) return Wait(0.3);
        const float x = wanted->object->Position().x + random.Range(-MISS, MISS);
        const float here = stage->_gallimi->headPivot->Position().x;
        // Already under it: a child waits for it to drop.
        if (std::abs(x - here) < CLOSE_ENOUGH) return Wait(0.3);
        Tap(Vec2(Clamp(x, 60.f, 1220.f), random.Range(100.f, 220.f)));
    }

    /// The lowest fresh fruit still falling, or, when the child slips, whatever is lowest.
    Ref<GallimimusGame1_item> Choose() {
        const bool isCareless = random.Chance(0.15f);
        Ref<GallimimusGame1_item> lowest;
        for (const Ref<GallimimusGame1_item>& item : FindAll<GallimimusGame1_item>()) {
            if (!item->IsUse() || item->IsDie() || item->object->Position().y < TOO_LOW) continue;
            if (!isCareless && item->ItemType() != GallimimusGame1_itemType::Postivie) continue;
            if (!lowest || item->object->Position().y < lowest->object->Position().y) lowest = item;
        }
        return lowest;
    }

    static constexpr float MISS = 50;
    static constexpr float CLOSE_ENOUGH = 60;
    /// Below this a fruit has fallen past the Gallimimus's beak.
    static constexpr float TOO_LOW = 200;
};

REGISTER_BOT(CatchingBot)

}  // namespace
