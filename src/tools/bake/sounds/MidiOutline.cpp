/*
 * Works out from the raw bytes of a MIDI file how long its music lasts and which channels play
 * without choosing an instrument. Read skips to the time division in the header, then cuts out one
 * track after another and lets a shared Score collect tempo changes, channels and the latest end
 * tick. Only then are ticks turned into seconds, since a tempo from one track applies to all of
 * them.
 */
#include "tools/bake/sounds/MidiOutline.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr int NOTE_ON = 0x90, PROGRAM_CHANGE = 0xc0, CHANNEL_PRESSURE = 0xd0, SYSTEM = 0xf0;
constexpr int META = 0xff, META_TEMPO = 0x51;
constexpr size_t TICKS_PER_BEAT_OFFSET = 12;

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _bytes(bytes) {}

    bool IsAtEnd() const { return _bytes.empty(); }

    // Every read goes through here, so running past the end throws instead of reading foreign
    // memory. The result views the same bytes, which must outlive it.
    Cursor Take(size_t count) {
        if (count > _bytes.size()) throw std::runtime_error("abc2midi made a broken MIDI file");
        const Cursor taken(_bytes.substr(0, count));
        _bytes.remove_prefix(count);
        return taken;
    }

    /// Big-endian.
    int Number(size_t byteCount) {
        int number = 0;
        for (const unsigned char byte : Take(byteCount)._bytes) number = number << 8 | byte;
        return number;
    }

    /// Seven bits to the byte, for as long as the eighth is set.
    int VariableNumber() {
        // The bytes 0x83 0x60 give 3, then 3 << 7 | 0x60 = 480.
        for (int number = 0;;) {
            const int byte = Number(1);
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return number;
        }
    }

private:
    std::string_view _bytes;
};

struct Score {
    int endTick = 0;
    /// Microseconds to the beat, from each tick on.
    std::map<int, int> tempos{{0, 500'000}};
    std::set<int> programmedChannels, defaultChannels;

    /// abc2midi writes the status byte of every event.
    void ReadTrack(Cursor track) {
        int tick = 0;
        while (!track.IsAtEnd()) {
            tick += track.VariableNumber();
            const int status = track.Number(1), kind = status & 0xf0, channel = status & 0x0f;
            if (kind == SYSTEM) {
                // The second comparison also consumes the type byte, which only meta events have;
                // a system exclusive event goes straight to its length.
                const bool isTempo = status == META && track.Number(1) == META_TEMPO;
                Cursor data = track.Take(track.VariableNumber());
                // A later entry for the same tick replaces the earlier one, including the default
                // at tick 0.
                if (isTempo) tempos[tick] = data.Number(3);
                continue;
            }
            track.Take(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
            if (kind == PROGRAM_CHANGE) programmedChannels.insert(channel);
            if (kind == NOTE_ON && !programmedChannels.contains(channel)) defaultChannels.insert(channel);
        }
        endTick = std::max(endTick, tick);
    }
};

}  // namespace

MidiOutline MidiOutline::Read(std::string_view file) {
    Cursor cursor(file);
    cursor.Take(TICKS_PER_BEAT_OFFSET);
    const int ticksPerBeat = cursor.Number(2);
    Score score;
    while (!cursor.IsAtEnd()) {
        cursor.Take(4);  // "MTrk"
        score.ReadTrack(cursor.Take(cursor.Number(4)));
    }

    // abc2midi changes the tempo and ends a track a few ticks late; the music does both on a sixteenth note.
    const auto onSixteenth = [&](int lateTick) { return lateTick - lateTick % (ticksPerBeat / 4); };
    int tick = onSixteenth(score.endTick);
    MidiOutline outline{0, score.defaultChannels};
    // Walks backwards, so that each tempo lasts until the start of the one handled before it. With
    // 480 ticks to the beat, an end at 1920, 500000 from 0 and 250000 from 960, this adds 0.5 s
    // and then 1 s. The entry at tick 0 always exists, so the walk reaches the start.
    for (auto tempo = score.tempos.rbegin(); tempo != score.tempos.rend(); ++tempo) {
        const int from = onSixteenth(tempo->first);
        outline.seconds += double(tick - from) / ticksPerBeat * tempo->second / 1e6;
        tick = from;
    }
    return outline;
}
