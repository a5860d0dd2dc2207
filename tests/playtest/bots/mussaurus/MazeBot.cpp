#include <map>
#include <optional>
#include <queue>

#include "islands/mussaurus/maze/MussaurusGame2.h"
#include "islands/mussaurus/maze/MussaurusGame2_item.h"
#include "islands/mussaurus/maze/MussaurusGame2_mus.h"
#include "playtest/harness/Bot.h"

using Tovan::Dino::Mussaurus::MussaurusConst;
using Tovan::Dino::Mussaurus::MussaurusGame2;
using Tovan::Dino::Mussaurus::MussaurusGame2_item;

namespace {

/// Finds the way to the gate as a child does, one step at a time and often aside for a vegetable: mostly a swipe from
/// the Mussaurus or a tap on the next cell, sometimes a tap on a cell further down the line, now and then a step into
/// meat or the wrong way.
class MazeBot : public BotFor<MussaurusGame2> {
    void Act() override {
        if (!stage->IsPlaying() || stage->mus->IsMove) return Wait(0.2);
        const Vec2 at = stage->CurCoord();
        Vec2 next = NextStep(at);
        // Children go for the food beside them.
        if (const std::optional<Vec2> food = FoodBeside(at); food && random.Chance(0.45f)) next = *food;
        const Vec2 mus = stage->mus->object->Position();
        if (random.Chance(0.08f)) return StepAnywhere(at, mus);

        const Vec2 way = next - at;
        if (random.Chance(0.5f)) {
            // across the screen, up is a row less
            Drag(mus + Vec2(0, 20), mus + Vec2(0, 20) + Vec2(way.x, -way.y) * random.Range(80.f, 140.f));
        } else {
            Vec2 target = next;
            // further along the same open line, now and then
            const Vec2 further = next + way;
            if (random.Chance(0.3f) && IsOpen(further)) target = further;
            Tap(stage->GetItem(static_cast<int>(target.x), static_cast<int>(target.y))->object);
        }
        Hesitate();
    }

    /// A neighbour, meat or not: a child who tries.
    void StepAnywhere(Vec2 at, Vec2 mus) {
        static constexpr std::array<Vec2, 4> WAYS{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};
        const Vec2 way = WAYS[random.Range(0, 4)];
        const Vec2 to = at + way;
        if (!IsInside(to)) return Drag(mus, mus + Vec2(way.x, -way.y) * 110.f);
        Tap(stage->GetItem(static_cast<int>(to.x), static_cast<int>(to.y))->object);
        Hesitate();
    }

    std::optional<Vec2> FoodBeside(Vec2 at) const {
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 cell = at + way;
            if (!IsInside(cell)) continue;
            const auto kind = stage->GetItem(static_cast<int>(cell.x), static_cast<int>(cell.y))->ItemType();
            if (kind == EMussaurusGame2_itemType::Positive || kind == EMussaurusGame2_itemType::Apple) return cell;
        }
        return {};
    }

    static bool IsInside(Vec2 cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < MussaurusConst::MAZE_WIDTH &&
               cell.y < MussaurusConst::MAZE_HEIGHT;
    }
    bool IsOpen(Vec2 cell) const {
        return IsInside(cell) && stage->GetItem(static_cast<int>(cell.x), static_cast<int>(cell.y))->ItemType() !=
                                     EMussaurusGame2_itemType::Negative;
    }

    /// The first step of a shortest way to the gate.
    Vec2 NextStep(Vec2 from) const {
        const Vec2 exit(MussaurusConst::MAZE_WIDTH - 1, MussaurusConst::MAZE_HEIGHT - 1);
        std::map<std::pair<int, int>, Vec2> cameFrom;
        std::queue<Vec2> open;
        open.push(exit);
        cameFrom[{static_cast<int>(exit.x), static_cast<int>(exit.y)}] = exit;
        while (!open.empty()) {
            const Vec2 cell = open.front();
            open.pop();
            if (cell == from) break;
            for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                const Vec2 next = cell + way;
                const std::pair key{static_cast<int>(next.x), static_cast<int>(next.y)};
                if ((next != from && !IsOpen(next)) || !IsInside(next) || cameFrom.contains(key)) continue;
                cameFrom[key] = cell;
                open.push(next);
            }
        }
        const auto found = cameFrom.find({static_cast<int>(from.x), static_cast<int>(from.y)});
        return found == cameFrom.end() ? from : found->second;
    }
};

REGISTER_BOT(MazeBot)

}  // namespace
