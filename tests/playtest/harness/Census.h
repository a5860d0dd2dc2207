#pragma once

#include <set>
#include <string>

/// What the engine holds at one moment. A stage that leaks makes some of these grow while nothing happens.
struct Census {
    /// Of the engine that runs now.
    static Census Take();

    /// Each count the larger of the two.
    Census Peak(const Census& other) const;
    /// Each count the smaller of the two.
    Census Trough(const Census& other) const;
    /// No count is larger than this one's.
    bool Covers(const Census& other) const;
    /// "objects 812, tweens 3, routines 14, sounds 2, textures 31"
    std::string Text() const;

    bool operator==(const Census&) const = default;

    /// Every engine object, components and templates included.
    int objects = 0;
    int tweens = 0;
    int routines = 0;
    /// Sources that play, wait or are paused.
    int sounds = 0;
    /// On the graphics card or not.
    int textures = 0;
};

/// The least and the most of each count over a while. A leak lifts the whole range, again and again; play that goes on
/// by itself, such as fish that come and go, moves its top or its bottom alone, and a first use lifts it once.
struct CensusRange {
    Census low;
    Census high = low;

    void Add(const Census& census);
    /// The names of the counts that are higher than in `before` at both ends of their range.
    std::set<std::string> Risen(const CensusRange& before) const;
    /// "objects 805 to 812, tweens 3, ..."
    std::string Text() const;
};
