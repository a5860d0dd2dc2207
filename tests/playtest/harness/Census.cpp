/*
 * Counts what the engine holds and tells whether those counts climb over time. Take reads the
 * engine's counters into a census; the rest is arithmetic on such copies. Censuses are folded into
 * a range with Add, and a later range is compared with an earlier one through Risen.
 */
#include "playtest/harness/Census.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/graphics/Texture.h"
#include "engine/tween/Tweens.h"

Census Census::Take() {
    return {.objects = Object::LiveCount(),
            .tweens = Tweens::Count(),
            .routines = Routines::Count(),
            .sounds = AudioSystem::LiveSoundCount(),
            .textures = Texture::LiveCount()};
}

Census Census::Peak(const Census& other) const {
    return {.objects = std::max(objects, other.objects),
            .tweens = std::max(tweens, other.tweens),
            .routines = std::max(routines, other.routines),
            .sounds = std::max(sounds, other.sounds),
            .textures = std::max(textures, other.textures)};
}

Census Census::Trough(const Census& other) const {
    return {.objects = std::min(objects, other.objects),
            .tweens = std::min(tweens, other.tweens),
            .routines = std::min(routines, other.routines),
            .sounds = std::min(sounds, other.sounds),
            .textures = std::min(textures, other.textures)};
}

// The larger of each pair equals this census just when no count of the other exceeds it, so equal
// counts are covered too.
bool Census::Covers(const Census& other) const {
    return Peak(other) == *this;
}

std::string Census::Text() const {
    return fmt::format("objects {}, tweens {}, routines {}, sounds {}, textures {}", objects, tweens, routines, sounds,
                       textures);
}

// A range has to begin from a real census: from the default zeros the low end would stay at 0, and
// Risen could then report nothing.
void CensusRange::Add(const Census& census) {
    low = low.Trough(census);
    high = high.Peak(census);
}

std::set<std::string> CensusRange::Risen(const CensusRange& before) const {
    std::set<std::string> risen;
    const auto check = [&](const char* name, int Census::*count) {
        // Both ends have to be strictly higher. After 805 to 812, a range of 806 to 812 has not
        // risen, while one of 806 to 813 has.
        if (low.*count > before.low.*count && high.*count > before.high.*count) risen.insert(name);
    };
    check("objects", &Census::objects);
    check("tweens", &Census::tweens);
    check("routines", &Census::routines);
    check("sounds", &Census::sounds);
    check("textures", &Census::textures);
    return risen;
}

std::string CensusRange::Text() const {
    const auto span = [](int low, int high) {
        return low == high ? fmt::format("{}", low) : fmt::format("{} to {}", low, high);
    };
    return fmt::format("objects {}, tweens {}, routines {}, sounds {}, textures {}", span(low.objects, high.objects),
                       span(low.tweens, high.tweens), span(low.routines, high.routines), span(low.sounds, high.sounds),
                       span(low.textures, high.textures));
}
