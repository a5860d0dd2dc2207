#pragma once

#include <optional>

#include "playtest/harness/Bot.h"
#include "playtest/harness/StageShots.h"

/// Finds the stage that is before the child and has its bot play it. A stage is any component for which a bot is
/// registered. While a solver exists, each cleared stage gives a `clear` line in the trace, whoever played it.
/// What cannot be finished throws a `PlaytestFailure`.
class Solver : public Object {
public:
    explicit Solver(Playtest& playtest);

    /// Waits for a stage and clears it, dealing with overlays on the way.
    void Solve();
    /// The same, but returns false as soon as `giveUp` holds while there is no stage to play.
    bool Solve(const std::function<bool()>& giveUp);
    /// Plays until another scene takes this one's place, and tells how many stages were cleared. Fails if one is left
    /// behind that never was.
    int SolveScene();

    /// The name of the stage or overlay that `Solve` would turn to now; empty when there is none.
    std::string CurrentStage();

    /// What bots get as their `Destination`.
    std::string destination;
    /// Where each stage's start, middle and end go. No pictures are taken while it is empty.
    std::string shotsFolder;

private:
    struct Stage {
        bool IsShowing() const;
        bool IsOver() const { return isCleared || !IsShowing(); }
        bool OwesClear() const { return hasClearEvent && !isCleared && !kind->isOverlay; }

        Ref<Component> component;
        const BotKind* kind = nullptr;
        std::string name;
        bool hasClearEvent = false;
        bool isCleared = false;
    };

    /// One bot's turn at one stage.
    struct Turn {
        std::shared_ptr<Stage> stage;
        double deadline = 0;
        std::optional<StageShots> shots;
    };

    void OnTrace(const TraceLine& line);
    void AfterFrame();
    void Discover(const Transform::ObjectList& objects);
    void Watch(Component& component, const BotKind& kind);
    /// Null when there is none.
    std::shared_ptr<Stage> FindStage();
    /// Null if `giveUp` holds first.
    std::shared_ptr<Stage> AwaitStage(const std::function<bool()>& giveUp);
    void Play(std::shared_ptr<Stage> stage);
    void RunBot(Turn& turn);

    Playtest& _playtest;
    /// Those of the current scene.
    std::vector<std::shared_ptr<Stage>> _stages;
    int _sceneCount = 0;
    bool _isSceneNew = true;
    int _turnCount = 0;
    /// The innermost, since an overlay's turn lies inside that of the stage below it.
    Turn* _turn = nullptr;
};
