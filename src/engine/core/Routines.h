#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"

/// A started routine with the routines that it awaits, and what the innermost one waits for.
struct RunningRoutine {
    enum class Wait { Nothing, GameTime, RealTime, Condition, EndOfFrame };

    void Push(Routine routine);
    void WaitFor(Wait what, double until = 0);
    bool HasEnded() const;
    bool IsDue() const;
    /// Runs until the next wait or the end.
    void Resume();

    Owner owner;
    std::string tag;
    std::vector<Routine> stack;
    Wait wait = Wait::Nothing;
    double dueTime = 0;
    int64_t waitFrame = 0;
    std::function<bool()> condition;
    bool isStopped = false;
};

/// Steps every started routine, in the order of starting. Game code uses `Component::StartRoutine`.
class Routines : public Service<Routines> {
public:
    /// Runs the first step inside this call.
    static RoutineHandle Start(Owner owner, Routine routine, std::string tag = {});
    /// Stops the owner's routines that bear the tag, or all of them when it is empty.
    static void Stop(Owner owner, std::string_view tag = {});
    static int Count();

    void Update() { ResumeDue(false); }
    void EndFrame() { ResumeDue(true); }
    /// Frees the routines that have ended. Not to be called from inside one.
    void Sweep();

private:
    void ResumeDue(bool isEndOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};
