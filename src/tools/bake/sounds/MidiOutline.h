#pragma once

#include <set>
#include <string_view>

/// The little that the baker has to know about a MIDI file from abc2midi.
struct MidiOutline {
    /// To the end of the last written note or rest.
    double seconds = 0;
    /// Channels that play a note before they choose an instrument.
    std::set<int> defaultChannels;

    static MidiOutline Read(std::string_view file);
};
