#pragma once

#include <functional>

#include "tools/bake/SourceNode.h"

/// A value over the course of a move, from time 0 to time 1.
using Curve = std::function<float(float time)>;

/// How to read one channel's values.
struct CurveSyntax {
    float rest = 0;
    /// The share of the move by which the curve comes later, wrapping round.
    float delay = 0;
    /// 0, 1 or 2 reads the red, green or blue of "#rrggbb" values; -1 reads numbers.
    int colorComponent = -1;
};

/// Reads a constant, a list of keys, a map of timed keys or a wave.
Curve ReadCurve(const SourceNode& node, const CurveSyntax& syntax);

/// Reads a time, which has to lie between 0 and 1.
float ReadTime(const SourceNode& node);

/// A foot's cycle: planted and sliding back evenly with the ground, then swung forward through the air.
struct StepCurves {
    Curve x, y, rotation;
};
StepCurves ReadStep(const SourceNode& node, float delay);
