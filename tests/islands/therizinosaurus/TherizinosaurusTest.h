#pragma once

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "playtest/fixture/GameTest.h"

/// One minigame of the Therizinosaurus island, brought in alone as its manager would: by activating its stage.
class TherizinosaurusTest : public GameTest {
protected:
    template <class Game>
    Ref<Game> Enter() {
        OpenScene("TherizinosaurusGames");
        const Ref<Game> game = World::FindComponents<Game>(true).at(0);
        game->object->SetActive(true);
        game->onClear.Listen(game, [this] { ++clears; });
        Step();
        return game;
    }

    /// Waits for a trace line and gives the game time that had passed since `since`.
    double SecondsUntil(std::string_view text, double since, double limit = 30) {
        EXPECT_TRUE(WaitForTrace(std::string(text), limit)) << text;
        return Time::Now() - since;
    }

    int clears = 0;
};
