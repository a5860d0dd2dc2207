#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

/// A stream of random draws. The same seed gives the same draws on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    /// From `low` up to `high` - 1; `low` when that range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high) { return Lerp(low, high, Value()); }
    /// From 0 to 1, both included.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t _state;
};

/// The game's own stream; see `RandomSource`.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _source(seed) {}

    static int Range(int low, int high) { return Get()._source.Range(low, high); }
    static float Range(float low, float high) { return Get()._source.Range(low, high); }
    static float Value() { return Get()._source.Value(); }
    static Vec2 InsideUnitCircle() { return Get()._source.InsideUnitCircle(); }

private:
    RandomSource _source;
};
