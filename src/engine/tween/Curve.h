#pragma once

#include <vector>

#include "engine/scene/Authored.h"

/// A value that follows keys over time, joined smoothly and never beyond the keys on either side: `[[0, 0],
/// [0.5, 0.8], [1, 1]]` in content. Before the first key it holds the first value, after the last the last.
struct Curve {
    /// Time and value, by time.
    std::vector<Vec2> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
};

template <>
struct Authored<Curve> {
    static void Load(Curve& curve, const ContentNode& node, const SceneObject* holder);
};
