#include <cmath>

#include "engine/core/Names.h"
#include "playtest/harness/Bot.h"
#include "shell/main/MainSceneGameManager.h"

namespace {

/// Brings the island that the run wants into the middle of the carousel, as a child would: mostly by its icon,
/// sometimes by an arrow, a tap beside the middle or a fling, and presses start once the row has come to rest.
class CarouselBot : public BotFor<MainSceneGameManager> {
    /// A child of the row, by its name n, shows the dinosaur numbered (n - 4) mod 10.
    static constexpr int NAME_OFFSET = 4;

    void Act() override {
        const Ref<SceneObject> start = Find("start");
        const int centre = CentreDinosaur();
        const int wanted = WantedDinosaur(centre);
        if (centre < 0) return;
        if (centre == wanted) {
            if (start && IsAtRest()) Tap(start);
            return;
        }
        if (!start) return Wait(0.25);  // the row still moves

        const int ahead = (wanted - centre + Constants::DINOSAUR_COUNT) % Constants::DINOSAUR_COUNT;
        const float choice = random.Value();
        if (ahead == 1 && choice < 0.3f) return Tap(Find("next"));
        if (ahead == Constants::DINOSAUR_COUNT - 1 && choice < 0.3f) return Tap(Find("previous"));
        if (ahead == 1 && choice < 0.5f) return Tap(Vec2(1065, 360));
        if (ahead == Constants::DINOSAUR_COUNT - 1 && choice < 0.5f) return Tap(Vec2(215, 360));
        if ((ahead == 1 || ahead == Constants::DINOSAUR_COUNT - 1) && choice < 0.7f) {
            const float way = ahead == 1 ? -1.f : 1.f;
            return Drag(Vec2(640, 330), Vec2(640 + way * 320, 340));
        }
        Tap(Find(Lowercase(ToString(static_cast<Constants::DinosaurType>(wanted)))));
    }

    /// The number of the dinosaur in the middle of the row, or -1 while none stands there.
    int CentreDinosaur() const {
        const Ref<SceneObject> row = Find("dinosaurs");
        if (!row) return -1;
        for (const Ref<SceneObject>& child : row->Children()) {
            if (std::abs(child->LocalPosition().x) < MainSceneGameManager::CENTER_AREA / 2) {
                return (std::stoi(child->Name()) - NAME_OFFSET + Constants::DINOSAUR_COUNT) % Constants::DINOSAUR_COUNT;
            }
        }
        return -1;
    }

    bool IsAtRest() const {
        for (const Ref<SceneObject>& child : Find("dinosaurs")->Children()) {
            if (std::abs(child->LocalPosition().x) < 1) return true;
        }
        return false;
    }

    /// Any island will do when the run wants none in particular.
    int WantedDinosaur(int centre) const {
        if (Destination().empty()) return centre;
        const auto island = ParseEnum<Constants::DinosaurType>(Destination());
        return island ? static_cast<int>(*island) : centre;
    }

    static std::string Lowercase(std::string text) {
        for (char& letter : text) letter = char(std::tolower(letter));
        return text;
    }
};

REGISTER_BOT(CarouselBot)

}  // namespace
