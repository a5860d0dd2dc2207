#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "islands/therizinosaurus/TherizinosaurusGameManager.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3.h"
#include "playtest/fixture/GameTest.h"

/// The Therizinosaurus island, entered by its scene. Each game is reached by clearing the stages before it at once;
/// it is then sliding in, and its play has begun.
class TherizinosaurusTest : public GameTest {
protected:
    template <class Game>
    Ref<Game> Enter() {
        OpenScene("Therizinosaurus");
        manager = World::FindComponent<TherizinosaurusGameManager>();
        const std::vector<Ref<Minigame>> games = {manager->inGame01, manager->inGame02, manager->inGame03};
        manager->OPGameClear();
        Step();
        for (const Ref<Minigame>& game : games) {
            if (const Ref<Game> wanted = game.As<Game>()) {
                wanted->onClear.Listen(wanted, [this] { ++clears; });
                return wanted;
            }
            game->Clear();
            Step();
        }
        return {};
    }

    /// Waits for a trace line and gives the game time that had passed since `since`.
    double SecondsUntil(std::string_view text, double since, double limit = 30) {
        EXPECT_TRUE(WaitForTrace(std::string(text), limit)) << text;
        return Time::Now() - since;
    }

    Ref<TherizinosaurusGameManager> manager;
    int clears = 0;
};
