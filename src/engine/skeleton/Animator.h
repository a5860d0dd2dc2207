#pragma once

#include "engine/skeleton/SkeletonView.h"

/// One state of an `Animator`: an animation of its skeleton.
struct AnimatorState {
    std::string name;
    std::string animation;
    bool loop = true;

    RECORD(AnimatorState, name, animation, loop)
};

/// A way from one state to another, taken in the first frame in which the bool parameter `when` has the value `is`.
struct AnimatorTransition {
    /// Empty for any state but `to`.
    std::string from;
    std::string to;
    std::string when;
    bool is = true;

    RECORD(AnimatorTransition, from, to, when, is)
};

/// Plays a skeleton's animations as states that named bool parameters switch between. Enabled, it enters the first
/// state; its parameters keep their values.
///
///     Animator:
///       skeleton: .
///       parameters: [burst]
///       states: [{name: float, animation: "1"}, {name: burst, animation: "2", loop: false}]
///       transitions: [{from: float, to: burst, when: burst}, {from: burst, to: float, when: burst, is: false}]
class Animator : public Component {
public:
    Ref<SkeletonView> skeleton;
    /// All start false.
    std::vector<std::string> parameters;
    std::vector<AnimatorState> states;
    /// Looked at in this order, one way a frame.
    std::vector<AnimatorTransition> transitions;

    /// An unknown name logs an error.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// The name of the state that plays, or "" before the first.
    const std::string& CurrentState() const { return _current; }

private:
    void OnEnable() override;
    void Update() override;
    std::string CheckFields() const override;

    void Enter(const std::string& state);
    const AnimatorState* FindState(std::string_view name) const;
    int IndexOf(std::string_view parameter) const;

    /// By the index of `parameters`; missing ones are false.
    std::vector<bool> _values;
    std::string _current;

    COMPONENT(Animator, skeleton, parameters, states, transitions, SetBool)
};
