/*
 * Derives each kind of draw from one 64-bit generator step.
 */
#include "engine/core/Random.h"

// SplitMix64: the standard library's distributions may differ from one implementation to the next.
uint64_t RandomSource::Next() {
    uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the span of two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomSource::Value() {
    // A float holds every whole number of 24 bits exactly.
    constexpr uint32_t LARGEST = (1 << 24) - 1;
    return static_cast<float>(Next() & LARGEST) / LARGEST;
}

Vec2 RandomSource::InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of the draws land within radius 0.5.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.f, 360.f));
}
