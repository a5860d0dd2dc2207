#include "islands/therizinosaurus/carving/TherizinosaurusGame2.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_cutting.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_drawLine.h"
#include "playtest/harness/Bot.h"

namespace {

/// Takes the handle and drags it round the dots a few at a time, lifting its finger now and then; sometimes it
/// runs ahead of the dots or strays off the outline. On the block it taps away, now and then beside it.
class CarvingBot : public BotFor<TherizinosaurusGame2> {
    void Act() override {
        if (!stage->IsStarted()) return Wait(0.3);
        if (stage->Stage() == eTherizinoGame2_stage::Stage2) return TapTheBlock();
        const Ref<TherizinosaurusGame2_drawLine> line = stage->CurrentLine();
        if (!line || !line->IsDrawing()) return Wait(0.3);

        const int count = line->DotCount();
        const int from = std::max(line->ReachedDot(), 0);
        Press(line->DotPosition(std::min(line->ReachedDot() + 1, count - 1)));
        const int stretch = random.Range(3, 9);
        for (int step = 1; step <= stretch && line->IsDrawing(); ++step) {
            const int next = std::min(from + step, count - 1);
            Vec2 to = line->DotPosition(next);
            if (random.Chance(0.15f)) to += (to - line->Centre()) * random.Range(-0.3f, 0.3f);  // off the line
            if (random.Chance(0.05f)) to = line->DotPosition(std::min(next + 3, count - 1));    // too far ahead
            MoveTo(to);
        }
        Release();
        Hesitate();
    }

    void TapTheBlock() {
        const Ref<TherizinosaurusGame2_cutting> block = stage->CurrentBlock();
        if (!block || block->IsBroken()) return Wait(0.3);
        const Vec2 middle = MiddleOf(block->object);
        if (random.Chance(0.08f)) return Tap(middle + Vec2(random.Chance(0.5f) ? -260.f : 260.f, 0));
        Tap(middle + Vec2(random.Range(-90.f, 90.f), random.Range(-120.f, 120.f)));
        Wait(random.Range(0.2f, 0.8f));
    }
};

REGISTER_BOT(CarvingBot)

}  // namespace
