/*
 * Searches the scene for components that a bot can play, and gives each a turn that lasts until it
 * is cleared, disappears or runs out of time. `RunBot` loops without end; the way out is
 * `AfterFrame`, which runs inside each frame that the bot steps and throws `TurnIsOver` through
 * whatever the bot is doing, for `Play` to catch. An overlay that shows up during a turn gets a
 * nested `Play`, so `_turn` has to be put back whenever a turn ends.
 */
#include "playtest/harness/Solver.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

namespace {

// All in simulated seconds.

/// A child looks at a new stage before touching it, which also lets it slide or fade in.
constexpr double FIRST_LOOK = 1.25;
constexpr double STAGE_LIMIT = 600;
constexpr double SCENE_LIMIT = 3600;
constexpr double NO_STAGE_LIMIT = 60;
constexpr double SEARCH_INTERVAL = 0.1;

/// Unwinds a bot from the middle of a gesture. No `std::exception`, so that nothing on the way catches it.
struct TurnIsOver {};

// Both the search and the bot's loop ask this each time round, so a game that quits is reported as
// such and not as a timeout.
void FailIfQuit() {
    if (Platform::Get().wantsToQuit) throw PlaytestFailure("the game has quit");
}

}  // namespace

bool Solver::Stage::IsShowing() const {
    // The component may be destroyed while its record lives on, so the reference is tested before
    // anything is asked of it.
    return component && component->IsActiveAndEnabled() && kind->isShowing(component);
}

Solver::Solver(Playtest& playtest) : _playtest(playtest) {
    // The count goes into each bot's seed, so a new run with the same seed has to number its turns
    // from 1 again.
    playtest.onStart.Listen(this, [this] { _turnCount = 0; });
    playtest.onTrace.Listen(this, &Solver::OnTrace);
    playtest.afterFrame.Listen(this, &Solver::AfterFrame);
}

void Solver::Solve() {
    Solve([] { return false; });
}

bool Solver::Solve(const std::function<bool()>& giveUp) {
    const double deadline = Time::RealNow() + SCENE_LIMIT;
    // The limit is tested only between turns, so a turn under way is not cut short by it.
    while (Time::RealNow() < deadline) {
        const auto stage = AwaitStage(giveUp);
        if (!stage) return false;
        Play(stage);
        if (!stage->kind->isOverlay) return true;
    }
    throw PlaytestFailure("overlays never stop coming in " + Scenes::Current());
}

int Solver::SolveScene() {
    Discover(World::Roots());
    const std::string scene = Scenes::Current();
    // A copy, because `AfterFrame` drops the stages of a scene that has gone, and the checks below
    // still need them.
    const auto stages = _stages;
    const double deadline = Time::RealNow() + SCENE_LIMIT;
    // Compares a count and not the name, so loading the same scene again also counts as leaving
    // it.
    const auto isLeft = [this, count = _sceneCount] { return _sceneCount != count; };

    while (const auto stage = AwaitStage(isLeft)) {
        Play(stage);
        if (Time::RealNow() > deadline) throw PlaytestFailure(scene + " never ends");
    }
    for (const auto& stage : stages) {
        if (stage->OwesClear()) {
            throw PlaytestFailure(fmt::format("{} ended before {} was cleared", scene, stage->name));
        }
    }
    return int(std::ranges::count_if(stages, [](const auto& stage) { return stage->isCleared; }));
}

std::string Solver::CurrentStage() {
    const auto stage = FindStage();
    return stage ? stage->name : "";
}

void Solver::OnTrace(const TraceLine& line) {
    if (line.kind != "scene") return;
    ++_sceneCount;
    // The line may come in the middle of a frame, so this only leaves a mark and `AfterFrame` does
    // the search.
    _isSceneNew = true;
}

void Solver::AfterFrame() {
    if (std::exchange(_isSceneNew, false)) {
        std::erase_if(_stages, [](const auto& stage) { return !stage->component; });
        Discover(World::Roots());
    }
    if (!_turn) return;
    // Time running out ends the turn in the same way; `Play` then tells the two apart by asking
    // whether the stage is over. Pictures come after this test, so none is taken here of a stage
    // that has gone.
    if (_turn->stage->IsOver() || Time::RealNow() > _turn->deadline) throw TurnIsOver();
    if (_turn->shots) _turn->shots->Update();
}

void Solver::Discover(const Transform::ObjectList& objects) {
    for (const auto& object : objects) {
        for (const auto& component : object->OwnedComponents()) {
            if (const BotKind* kind = BotKind::For(*component)) Watch(*component, *kind);
        }
        Discover(object->OwnedChildren());
    }
}

void Solver::Watch(Component& component, const BotKind& kind) {
    // The search is repeated all the time. A second record would mean a second listener, and two
    // `clear` lines for one stage.
    if (std::ranges::any_of(_stages, [&](const auto& known) { return known->component.Get() == &component; })) return;
    // Null for a kind without such an event; its stage is over only when it no longer shows.
    Event<>* clearEvent = kind.clearEvent(&component);
    const auto stage =
        std::make_shared<Stage>(Stage{&component, &kind, SimpleTypeName(typeid(component)), clearEvent != nullptr});
    _stages.push_back(stage);
    if (!clearEvent) return;
    // The listener shares the record, so it may still be called after the record has left
    // `_stages`. The flag is set before the line is traced, so those who hear the line find the
    // stage cleared.
    clearEvent->Listen(this, [stage] {
        stage->isCleared = true;
        Trace::Emit("clear", stage->name);
    });
}

// Takes the first stage unless there is an overlay. With stage A, overlay B, stage C and overlay D
// in that order, `found` goes from A to B, stays there at C and ends at D.
std::shared_ptr<Solver::Stage> Solver::FindStage() {
    Discover(World::Roots());
    std::shared_ptr<Stage> found;
    for (const auto& stage : _stages) {
        // Of several overlays the last in the scene is taken to lie on top.
        if (!stage->IsOver() && (!found || stage->kind->isOverlay)) found = stage;
    }
    return found;
}

std::shared_ptr<Solver::Stage> Solver::AwaitStage(const std::function<bool()>& giveUp) {
    const double deadline = Time::RealNow() + NO_STAGE_LIMIT;
    // `giveUp` is asked before the search, so `SolveScene` stops before it picks up a stage of the
    // next scene.
    while (!giveUp()) {
        FailIfQuit();
        if (const auto stage = FindStage()) return stage;
        if (Time::RealNow() > deadline) throw PlaytestFailure("no bot finds anything to play in " + Scenes::Current());
        // At 60 frames per second this is 6 frames. Below 5 it would round to none, and the clock
        // would never reach the deadline.
        _playtest.Step(std::max(1, _playtest.FramesIn(SEARCH_INTERVAL)));
    }
    return nullptr;
}

void Solver::Play(std::shared_ptr<Stage> stage) {
    Turn turn{stage, Time::RealNow() + STAGE_LIMIT};
    // `turn` is a local, so both handlers below put the outer turn back before it goes. Until then
    // only the inner stage is watched, but the outer deadline still runs: if it is 700 s and an
    // overlay lasts until 720 s, the outer turn ends after its next frame.
    Turn* const outer = std::exchange(_turn, &turn);
    try {
        RunBot(turn);
    } catch (const TurnIsOver&) {
        _turn = outer;
    } catch (const std::exception& reason) {
        _turn = outer;
        throw PlaytestFailure(fmt::format("in {}: {}", stage->name, reason.what()));
    }
    // The exception may have cut a gesture short with the finger still down.
    _playtest.finger.Lift();
    if (turn.shots) turn.shots->Finish(stage->IsShowing());

    if (!stage->IsOver()) throw PlaytestFailure(fmt::format("{} is not over after {} s", stage->name, STAGE_LIMIT));
    // Overlays and stages without a clear event may simply disappear.
    if (stage->OwesClear()) {
        throw PlaytestFailure(stage->name + " went away without being cleared");
    }
}

// Ends only by an exception: `TurnIsOver` after some frame, or a failure.
void Solver::RunBot(Turn& turn) {
    const int number = ++_turnCount;
    const std::unique_ptr<Bot> bot = turn.stage->kind->create();
    // The shift binds first, so the turn's number fills the low bits: seed 3 and turn 2 give 3 *
    // 65536 + 2 = 196610. Each turn thus has its own seed, the same in every like run.
    bot->Prepare({&_playtest, turn.stage->component, _playtest.Seed() << 16 | uint64_t(number), destination});

    _playtest.finger.Lift();
    // These frames are watched too, so the turn can end here, before the bot acts or `turn.shots`
    // is filled.
    _playtest.Wait(FIRST_LOOK);
    if (!shotsFolder.empty()) {
        turn.shots.emplace(_playtest,
                           fmt::format("{}/{:02}-{}-{}", shotsFolder, number, Scenes::Current(), turn.stage->name));
    }
    for (;; _playtest.Step()) {
        FailIfQuit();
        const auto front = FindStage();
        // Only an overlay interrupts the bot, which keeps its state meanwhile. Afterwards the
        // search comes first again, in case another overlay has followed.
        if (front && front != turn.stage && front->kind->isOverlay) {
            Play(front);
        } else {
            bot->Act();
        }
    }
}
