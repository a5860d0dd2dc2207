/*
 * Drives a component's life from its own enabled flag and its object's activity. Refresh compares
 * the state that should hold with the one last acted on and makes the callbacks that are due.
 * Routines are started with the component as their owner, and repeated calls are routines tagged
 * with the method's name, by which CancelInvoke stops them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

const TypeInfo& Component::Type() const {
    return TypeOf<Component>();
}

void Component::SetEnabled(bool isEnabled) {
    _enabled = isEnabled;
    Refresh();
}

void Component::DestroyComponent() {
    _isDoomed = true;
    World::Get()._doomedComponents.emplace_back(this);
}

void Component::Refresh() {
    if (!object->IsActive()) {
        StopAllRoutines();
    } else if (!std::exchange(_isAwake, true)) {
        // The flag is set before the call, so a Refresh that Awake itself causes does not wake the
        // component again.
        Guarded([this] { Awake(); });
    }

    // Computed after Awake, which may have disabled the component or deactivated the object.
    const bool shouldRun = _enabled && object->IsActive();
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) World::Get().Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartTagged(std::move(routine), {});
}

RoutineHandle Component::StartTagged(Routine routine, std::string_view tag) {
    if (!object->IsActive()) {
        Log::Warning("a routine cannot start on '{}', which is inactive", object->Path());
        return {};
    }
    _hasRoutines = true;
    return Routines::Start(this, std::move(routine), std::string(tag));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines::Stop(this);
}

void Component::Call(const MethodInfo& method, const void* const* arguments) {
    if (auto routine = method.invoke(Type().instanceOf(this), arguments)) StartRoutine(std::move(*routine));
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    const MethodInfo* info = Type().FindMethod(method);
    if (!info || !info->Accepts({})) return Log::Error("{} lists no method '{}' to invoke", Type().name, method);
    StartTagged(Repeat(info, delay, interval), method);
}

void Component::CancelInvoke(std::string_view method) {
    Routines::Stop(this, method);
}

Routine Component::Repeat(const MethodInfo* method, float delay, float interval) {
    // Counted from the start and not from the last call, so that the rate does not depend on the frame rate.
    for (double due = Time::Now() + delay;; due += interval) {
        // With a delay of 1 and an interval of 0.5, calls are due 1, 1.5 and 2 seconds after the
        // start; a late call only shortens the next wait.
        co_await Seconds(due - Time::Now());
        Call(*method, nullptr);
        if (interval <= 0) co_return;
    }
}
