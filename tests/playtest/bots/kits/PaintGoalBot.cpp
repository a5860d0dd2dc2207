#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "playtest/harness/Bot.h"
#include "shell/kits/PaintGoal.h"

namespace {

/// Scribbles over what is still to be painted: from one spot of it on to the nearest others, as a child colours in
/// a patch, and lifts the finger after a few. On a drawing board it now and then picks another pen or colour first.
class PaintGoalBot : public BotFor<PaintGoal> {
public:
    static Event<>* ClearEvent(Ref<PaintGoal> goal) { return &goal->onClear; }

private:
    static constexpr int MOVES = 8;
    /// About what a stroke of the scenes' pens covers on either side, in units.
    static constexpr float REACH = 24;
    static constexpr float CHOOSING = 0.15f;

    void Act() override {
        if (!stage->IsPlaying() || !stage->checker) return Wait(0.2);
        if (random.Chance(CHOOSING) && ChooseAPenOrColour()) return;
        std::vector<Vec2> left;
        for (const Vec2 point : stage->checker->Points().RemainingPoints()) {
            left.push_back(stage->checker->object->TransformPoint(point));
        }
        if (left.empty()) return Wait(0.2);
        Vec2 at = left[random.Range(0, int(left.size()))];
        Hesitate();
        Press(at);
        for (int move = 0; move < MOVES; ++move) {
            std::erase_if(left, [&](Vec2 point) { return glm::distance(point, at) < REACH; });
            if (left.empty()) break;
            at = *std::min_element(left.begin(), left.end(),
                                   [&](Vec2 a, Vec2 b) { return glm::distance(a, at) < glm::distance(b, at); });
            MoveTo(at);
        }
        Release();
    }

    /// The toggles of a bar of pens or colours, which keeps one of them on.
    bool ChooseAPenOrColour() {
        std::vector<Ref<Toggle>> choices;
        for (const Ref<Toggle>& toggle : World::FindComponents<Toggle>()) {
            if (toggle->group) choices.push_back(toggle);
        }
        if (choices.empty()) return false;
        Tap(choices[random.Range(0, int(choices.size()))]->object);
        return true;
    }
};

REGISTER_BOT(PaintGoalBot)

}  // namespace
