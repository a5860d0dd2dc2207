#pragma once

#include "engine/graphics/SpriteView.h"
#include "playtest/harness/Bot.h"

/// Scribbles to and fro over the covers of a rubbed surface, along the row that looks fullest of the few it
/// glances at, and now and then only pokes one.
template <class Surface>
class RubbingBot : public BotFor<Surface> {
protected:
    void RubOver(const std::vector<Ref<SpriteView>>& covers) {
        auto& random = this->random;
        const Ref<SpriteView> cover = covers[random.Range(0, int(covers.size()))];
        const Rect bounds = cover->WorldBounds();
        if (random.Chance(0.1f)) return this->Tap(bounds.Center());

        float y = bounds.Center().y;
        int mostVisible = -1;
        for (int glance = 0; glance < GLANCES; ++glance) {
            const float row = random.Range(bounds.min.y + MARGIN / 2, bounds.max.y - MARGIN / 2);
            const int visible = VisibleIn(cover, row - bounds.min.y);
            if (visible > mostVisible) std::tie(y, mostVisible) = std::pair(row, visible);
        }
        this->Hesitate();
        this->Press({bounds.min.x + MARGIN, y});
        this->MoveTo({bounds.max.x - MARGIN, y});
        this->MoveTo({bounds.min.x + MARGIN, y});
        this->Release();
    }

private:
    static constexpr float MARGIN = 40;
    static constexpr int GLANCES = 6;

    /// Pixels that still show in one row of the cover, which is drawn one pixel to the unit.
    static int VisibleIn(const Ref<SpriteView>& cover, float row) {
        const Bitmap& pixels = cover->sprite->GetTexture()->Pixels();
        const int y = std::clamp(int(row), 0, pixels.Height() - 1);
        int visible = 0;
        for (int x = 0; x < pixels.Width(); ++x) visible += pixels.At(x, y).a > 0 ? 1 : 0;
        return visible;
    }
};
