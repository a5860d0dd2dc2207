/*
 * Switches a skeleton between animations as a small state machine. Each Update tries the
 * transitions in order and enters the target of the first that fits. Values are stored by the
 * position of their parameter's name, so SetBool and GetBool both go through IndexOf.
 */
#include "engine/skeleton/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

void Animator::OnEnable() {
    if (!states.empty()) Enter(states.front().name);
}

void Animator::Update() {
    for (const AnimatorTransition& way : transitions) {
        // Entering the current state again would set its animation anew in each frame in which the
        // condition holds.
        if (way.to == _current || (!way.from.empty() && way.from != _current)) continue;
        // GetBool also gives false for an unknown name, which would satisfy `is: false`, hence the
        // test of the index.
        if (GetBool(way.when) == way.is && IndexOf(way.when) >= 0) return Enter(way.to);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    const int parameter = IndexOf(name);
    if (parameter < 0) return Log::Error("{} has no parameter '{}'", object->Path(), name);
    // Sized on the first set; added values are false and earlier ones stay.
    _values.resize(parameters.size());
    _values[parameter] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int parameter = IndexOf(name);
    return parameter >= 0 && parameter < static_cast<int>(_values.size()) && _values[parameter];
}

void Animator::Enter(const std::string& state) {
    // The name is recorded even if no such state is listed or no skeleton is set; the animation
    // then stays as it was.
    _current = state;
    if (const AnimatorState* entered = FindState(state); entered && skeleton) {
        skeleton->SetAnimation(entered->animation, entered->loop);
    }
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

int Animator::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

std::string Animator::CheckFields() const {
    for (const AnimatorTransition& way : transitions) {
        if (!FindState(way.to) || (!way.from.empty() && !FindState(way.from))) {
            return fmt::format("a transition names a state that is not listed: '{}' to '{}'", way.from, way.to);
        }
        if (std::ranges::find(parameters, way.when) == parameters.end()) {
            return fmt::format("a transition names a parameter that is not listed: '{}'", way.when);
        }
    }
    return {};
}
