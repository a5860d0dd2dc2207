/*
 * Drives coroutines from the frame loop. Awaiting something either records a wait in the
 * `RunningRoutine` or pushes another routine on its stack, and `Resume` keeps running the
 * innermost frame until a wait is recorded or the routine has ended. `ResumeDue` resumes the
 * routines whose wait is over and stops one that throws. Ended routines stay in the list until
 * `Sweep`.
 */
#include "engine/core/Routines.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

using Wait = RunningRoutine::Wait;

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->isStopped = true;
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    _running->WaitFor(Wait::GameTime, Time::Now() + seconds.value);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds seconds) {
    _running->WaitFor(Wait::RealTime, Time::RealNow() + seconds.value);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // Due at once by the clock, but `IsDue` holds it back while the frame number is still the
    // same.
    return await_transform(RealSeconds(0));
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    _running->WaitFor(Wait::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until until) {
    // `wait` is still `Nothing` here, so `Resume` goes straight on in the same frame.
    if (until.condition()) return {};
    _running->condition = std::move(until.condition);
    _running->WaitFor(Wait::Condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    _running->Push(std::move(inner));
    return {};
}

void RunningRoutine::Push(Routine routine) {
    // Must be set before the frame first resumes, as every wait is recorded through this pointer.
    routine._frame.promise()._running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::WaitFor(Wait what, double until) {
    wait = what;
    dueTime = until;
    waitFrame = Time::Frame();
}

bool RunningRoutine::HasEnded() const {
    // One vanished object ends the whole stack, even if other frames belong to objects that still
    // live.
    const auto isOrphan = [](const Routine& routine) { return routine._frame.promise()._self.IsGone(); };
    return isStopped || stack.empty() || owner.IsGone() || std::ranges::any_of(stack, isOrphan);
}

bool RunningRoutine::IsDue() const {
    if (wait == Wait::EndOfFrame) return true;
    if (waitFrame == Time::Frame()) return false;
    if (wait == Wait::Condition) return condition();
    return (wait == Wait::GameTime ? Time::Now() : Time::RealNow()) + Time::TOLERANCE >= dueTime;
}

void RunningRoutine::Resume() {
    wait = Wait::Nothing;
    while (wait == Wait::Nothing && !HasEnded()) {
        const Routine::Frame frame = stack.back()._frame;
        frame.resume();
        if (!frame.done()) continue;
        // An inner failure is not thrown into the routine that awaits it; it leaves `Resume`, and
        // both callers then stop the whole stack.
        if (frame.promise()._failure) std::rethrow_exception(frame.promise()._failure);
        stack.pop_back();
    }
}

RoutineHandle Routines::Start(Owner owner, Routine routine, std::string tag) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    running->tag = std::move(tag);
    running->Push(std::move(routine));
    Get()._routines.push_back(running);
    if (!Guarded([&] { running->Resume(); })) running->isStopped = true;
    return RoutineHandle(running);
}

void Routines::Stop(Owner owner, std::string_view tag) {
    for (const auto& routine : Get()._routines) {
        if (routine->owner == owner && (tag.empty() || routine->tag == tag)) routine->isStopped = true;
    }
}

int Routines::Count() {
    return static_cast<int>(std::ranges::count_if(Get()._routines, [](const auto& one) { return !one->HasEnded(); }));
}

void Routines::ResumeDue(bool isEndOfFrame) {
    // The count is fixed beforehand: a routine started during this pass has already had its first
    // step and waits for a later pass. Indexes stay valid when `Start` makes the vector
    // reallocate.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& routine = *_routines[i];
        if ((routine.wait == Wait::EndOfFrame) != isEndOfFrame || routine.HasEnded()) continue;
        const bool isSound = Guarded([&] {
            if (routine.IsDue()) routine.Resume();
        });
        if (!isSound) routine.isStopped = true;
    }
}

void Routines::Sweep() {
    // Dropping the last reference destroys the coroutine frames, which is allowed only while they
    // are suspended. Handles hold weak references and then read as ended.
    std::erase_if(_routines, [](const auto& routine) { return routine->HasEnded(); });
}
