#include "playtest/harness/Bot.h"
#include "shell/stages/CommonOP.h"

namespace {

/// Scribbles to and fro over the cover, at any height, and now and then only pokes it.
class OpeningBot : public BotFor<CommonOP> {
    void Act() override {
        if (!stage->sketchbook->IsTouchEnabled()) return Wait(0.2);
        const Rect cover = stage->sketchbook->SketchRenderer()->WorldBounds();
        if (random.Chance(0.1f)) return Tap(cover.Center());

        Hesitate();
        const auto [left, right] = std::pair(cover.min.x + MARGIN, cover.max.x - MARGIN);
        const float y = random.Range(cover.min.y + MARGIN, cover.max.y - MARGIN);
        const float drift = y > cover.Center().y ? -MARGIN : MARGIN;
        Press({left, y});
        MoveTo({right, y + drift});
        MoveTo({left, y + 2 * drift});
        Release();
    }

    static constexpr float MARGIN = 60;
};

REGISTER_BOT(OpeningBot)

}  // namespace
