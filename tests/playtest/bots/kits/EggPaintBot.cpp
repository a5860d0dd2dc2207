#include "engine/graphics/MeshRenderer.h"
#include "playtest/harness/Bot.h"
#include "shell/kits/PaintingRound.h"

namespace {

/// Dabs paint here and there on the turning egg, now and then beside it on the sand.
class EggPaintBot : public BotFor<PaintingRound> {
public:
    static Event<>* ClearEvent(Ref<PaintingRound> round) { return &round->onFinished; }

private:
    void Act() override {
        const Ref<PaintingRound> round = stage;
        if (!round->HasBegun() || !round->painter->map) return Wait(0.2);
        const auto meshes = round->painter->map->GetComponentsInChildren<MeshRenderer>();
        if (meshes.empty()) return Wait(0.2);
        const Rect bounds = meshes[random.Range(0, int(meshes.size()))]->WorldBounds();
        const Vec2 half = bounds.Size() / 2.f;
        if (random.Chance(0.1f)) return Tap(bounds.Center() + Vec2(half.x * 1.4f, -half.y * 0.9f));
        // Within the middle of the outline, where a finger lands on the shell whichever way the egg has turned.
        const float angle = random.Range(0.f, 2 * PI), reach = std::sqrt(random.Range(0.f, 1.f)) * 0.75f;
        Tap(bounds.Center() + Vec2(std::cos(angle), std::sin(angle)) * half * reach);
    }
};

REGISTER_BOT(EggPaintBot)

}  // namespace
