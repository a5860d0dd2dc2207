#include "islands/stegoceras/wall/StegocerasGame1.h"
#include "islands/stegoceras/wall/StegocerasGame1_bomb.h"
#include "islands/stegoceras/wall/StegocerasGame1_brick.h"
#include "islands/stegoceras/wall/StegocerasGame1_stego.h"
#include "playtest/harness/Bot.h"

using namespace Tovan::Dino::Stegoceras;

namespace {

/// Taps the wall where it sees stones, most often near the middle and sometimes on one already broken, goes for
/// the bomb when it sits still, and now and then taps before the Stegoceras is back or taps the grass.
class WallBot : public BotFor<StegocerasGame1> {
    void Act() override {
        if (!stage->IsPlaying()) return Wait(0.2);
        if (random.Chance(0.04f)) return Tap(Vec2(random.Range(80.f, 560.f), random.Range(60.f, 620.f)));
        if (random.Chance(0.03f)) return Wait(random.Range(1.f, 2.5f));
        const Ref<StegocerasGame1_bomb> bomb = stage->_bomb;
        if (bomb->object->IsActive() && !bomb->IsExplo() && random.Chance(0.5f)) {
            Tap(bomb->object->Position() + Vec2(random.Range(-30.f, 30.f), random.Range(-30.f, 30.f)));
            return Wait(random.Range(0.6f, 1.2f));
        }
        if (stage->IsHeadButt() && !random.Chance(0.15f)) return Wait(0.2);
        Tap(PickStone());
        Wait(random.Range(0.3f, 0.9f));
    }

    /// Mostly a stone still standing; sometimes any spot of the wall.
    Vec2 PickStone() {
        std::vector<Ref<StegocerasGame1_brick>> standing;
        for (const Ref<StegocerasGame1_brick>& brick : stage->Bricks()) {
            if (brick->State() != StegocerasGame1_brickState::DIE) standing.push_back(brick);
        }
        if (standing.empty() || random.Chance(0.1f)) {
            return {random.Range(680.f, 1140.f), random.Range(210.f, 530.f)};
        }
        const Ref<StegocerasGame1_brick> brick = standing[random.Range(0, static_cast<int>(standing.size()))];
        return brick->object->Position() + Vec2(random.Range(-30.f, 30.f), random.Range(-20.f, 20.f));
    }
};

REGISTER_BOT(WallBot)

}  // namespace
