/*
 * Bakes sound descriptions into ogg clips and tables, then decodes the clips to measure their
 * length, peak and loudness. Decode turns a baked file into a Sound through sox, and Rows flattens
 * a table into lines of text that are easy to compare. The tests cover spoken lines, recordings,
 * effects and tunes, which are levelled to different targets. Faults are checked by their messages
 * alone.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include <ebur128.h>

#include "tools/bake/BakeTest.h"

using namespace testing;

class SoundStep : public BakeTest {
protected:
    // Seconds and Peak count with this rate and do not ask the file for its own, so a clip baked
    // at another rate would measure too long or too short.
    static constexpr int RATE = 44100;

    /// A baked clip, decoded.
    struct Sound {
        int channels = 1;
        std::vector<float> samples;

        // The samples of all channels are interleaved: 88200 of them in two channels last one
        // second.
        double Seconds() const { return double(samples.size()) / channels / RATE; }

        // In decibels below full scale, between two times in seconds; an amplitude of 0.5 gives
        // about -6. The end is clamped to the clip, so the default covers any clip of up to 100
        // seconds. A silent or empty stretch gives minus infinity.
        double Peak(double from = 0, double to = 100) const {
            float peak = 0;
            for (size_t i = from * RATE * channels; i < std::min<size_t>(to * RATE * channels, samples.size()); ++i) {
                peak = std::max(peak, std::abs(samples[i]));
            }
            return 20 * std::log10(peak);
        }

        // Integrated loudness in LUFS. The meter takes frames, not samples, hence the division by
        // channels. It works in blocks of 400 ms, so a shorter clip has no usable value.
        double Loudness() const {
            ebur128_state* meter = ebur128_init(channels, RATE, EBUR128_MODE_I);
            ebur128_add_frames_float(meter, samples.data(), samples.size() / channels);
            double loudness = 0;
            ebur128_loudness_global(meter, &loudness);
            ebur128_destroy(&meter);
            return loudness;
        }
    };

    Sound Decode(const std::string& file) const {
        const std::string raw = Shell("sox '" + BakedPath(file) + "' -t f32 -").output;
        // Every sample is four bytes of raw float. The bytes are copied because a string's buffer
        // may not be read as floats directly.
        Sound sound{std::stoi(Shell("soxi -c '" + BakedPath(file) + "'").output), std::vector<float>(raw.size() / 4)};
        std::memcpy(sound.samples.data(), raw.data(), raw.size());
        return sound;
    }

    /// The table's keys and clips, as "key kr en".
    std::vector<std::string> Rows(const std::string& table) const {
        std::vector<std::string> rows;
        const ContentNode data = BakedYaml(table);
        // A key with several variants gives one row for each, so "hit" comes up twice in the table
        // test.
        for (const ContentNode& entry : data["SoundScData"]["soundList"].Items()) {
            for (const ContentNode& pair : entry["soundClips"].Items()) {
                rows.push_back(entry["key"].Text());
                for (const ContentNode& clip : pair.Entries()) rows.back() += " " + clip.Text();
            }
        }
        return rows;
    }
};

TEST_F(SoundStep, TablesListTheirClipsAndBorrowedOnes) {
    // A clips file makes no table, so its borrowed "bye" is baked into files of its own. In the
    // sounds file below, borrowed clips are only referred to: "again" and the second "hit" make no
    // ogg.
    Write("shared.clips.yaml", "pop: {sox: synth .1 sine 400}\nbye: {clip: stage/x#hi}");
    Write("stage/x.sounds.yaml", R"(
hi: {ko: 안녕, en: Hello}
hit:
  - {sox: synth .1 sine 500}
  - {clip: shared#pop}
again: {clip: x#hit.0})");
    EXPECT_THAT(Bake(), ElementsAre("shared.bye.en.ogg", "shared.bye.ko.ogg", "shared.pop.ogg", "stage/x.hi.en.ogg",
                                    "stage/x.hi.ko.ogg", "stage/x.hit.0.ogg", "stage/x.sounds.yaml"));
    EXPECT_THAT(Rows("stage/x.sounds.yaml"), ElementsAre("hi stage/x#hi.ko stage/x#hi.en", "hit stage/x#hit.0",
                                                         "hit shared#pop", "again stage/x#hit.0"));
    EXPECT_EQ(Baked("shared.bye.ko.ogg"), Baked("stage/x.hi.ko.ogg"));
}

TEST_F(SoundStep, LinesAreLevelledTrimmedAndRebakedOneByOne) {
    // This line stays the same in every version of the file, so its clips must never be baked
    // again.
    const std::string other = "bye: {ko: 잘 가요, en: Goodbye}\n";
    Write("x.clips.yaml", other + "hi: {ko: 공룡을 만나요, en: Meet the Stegoceras}");
    Bake();
    for (const char* file : {"x.hi.ko.ogg", "x.hi.en.ogg"}) {
        const Sound line = Decode(file);
        EXPECT_NEAR(line.Loudness(), -19, 0.5) << file;
        // Sound within the first 0.05 and the last 0.08 seconds shows that the silence around the
        // speech is trimmed.
        EXPECT_GT(line.Peak(0, 0.05), -55) << file;
        EXPECT_GT(line.Peak(line.Seconds() - 0.08), -55) << file;
    }

    Write("x.clips.yaml", other + "hi: {ko: 공룡을 만나요, ko-spoken: 공뇽을 만나요, en: Meet the Stegoceras}");
    EXPECT_THAT(Bake(), ElementsAre("x.hi.ko.ogg"));

    // Measured now, because the next bake overwrites the clip.
    const double plainSeconds = Decode("x.hi.en.ogg").Seconds();
    // The entry cuts the name to a single syllable. Only the English line that contains it is
    // baked again, and it must get shorter.
    Write("lexicon.scm", "(lex.add.entry '(\"stegoceras\" nil (((g ow) 1))))\n");
    EXPECT_THAT(Bake(), ElementsAre("x.hi.en.ogg"));
    EXPECT_LT(Decode("x.hi.en.ogg").Seconds(), plainSeconds - 0.2);
}

TEST_F(SoundStep, ARecordingReplacesItsLine) {
    Write("x.clips.yaml", "hi: {ko: 안녕, en: Hello}");
    // The name matches the baked x.hi.ko.ogg. The recording is five seconds long, of which the
    // padding takes two, and differs from the baked clips in sample rate.
    Shell("sox -r 48000 -c 2 -n -b 16 '" + SourcePath("x.hi.ko.wav") + "' synth 3 sine 300 gain -30 pad 1 1");
    Bake();
    // The padding is gone and the rate converted: 3 seconds left at 48000 would measure as 3.27.
    EXPECT_NEAR(Decode("x.hi.ko.ogg").Seconds(), 3, 0.1);
    EXPECT_NEAR(Decode("x.hi.ko.ogg").Loudness(), -19, 0.5);
    EXPECT_LT(Decode("x.hi.en.ogg").Seconds(), 1);

    // With the key renamed to "hello", the recording that is still there belongs to no line.
    ExpectFaults("x.clips.yaml", {{"hello: {ko: 안녕, en: Hello}", "x.hi.ko.wav: this recording replaces no line"}});
}

TEST_F(SoundStep, EffectsAreLayeredSequencedAndLevelled) {
    Write("x.clips.yaml", R"(
both:
  level: -3
  mix:
    - {sox: synth .2 sine 400 gain -30 fade .02 .2 .02}
    - at: 0.5
      gain: -6
      sequence: [{sox: synth .2 sine 500 fade .02 .2 .02}, {sox: synth .2 sine 600 fade .02 .2 .02, at: 0.1}]
bell: {notes: ce, instrument: 9}
drum: {notes: "D,, z", instrument: drums, loop: true})");
    Bake();
    const Sound both = Decode("x.both.ogg");
    // The sequence starts at 0.5, plays 0.2, waits 0.1 and plays 0.2 again, which ends at 1.
    EXPECT_NEAR(both.Seconds(), 1, 0.01);
    // Effects peak at -12, as the bell does, and the level of -3 makes this -15. The layer's own
    // gain of -30 leaves no trace, so layers are levelled before they are mixed. The sequence has
    // a gain of -6 and reaches -21.
    EXPECT_NEAR(both.Peak(0, 0.2), -15, 0.5);
    EXPECT_LT(both.Peak(0.25, 0.45), -60);
    EXPECT_NEAR(both.Peak(0.8), -21, 0.5);
    EXPECT_NEAR(Decode("x.bell.ogg").Peak(), -12, 1);
    // The rest counts as part of the loop, and the length must match to the sample, or the beat
    // would drift.
    EXPECT_EQ(Decode("x.drum.ogg").Seconds(), 0.5);
}

TEST_F(SoundStep, ATuneLastsItsBarsAndRingsOnIntoItsStart) {
    Write("x.clips.yaml", "music: {tune: t}");
    // Four beats at 120 take 2 seconds and four at 240 take 1, so the tune lasts 3. What still
    // rings after that is laid over the start.
    Write("t.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 9\nz2 ce|\nQ:1/4=240\ngec c'|]\n");
    Bake();
    const Sound tune = Decode("x.music.ogg");
    EXPECT_EQ(tune.channels, 2);
    EXPECT_EQ(tune.Seconds(), 3);
    EXPECT_NEAR(tune.Loudness(), -33, 0.5);
    EXPECT_NEAR(tune.Peak(0, 0.02), tune.Peak(2.98), 4) << "the first bar opens with a rest: this is the last note";

    // The second bar has three beats in 4/4 time.
    ExpectFaults("t.abc", {{"X:1\nM:4/4\nL:1/4\nK:C\ncege|ceg|cege|]\n", "abc2midi on t.abc failed"}});
}

TEST_F(SoundStep, FaultsNameTheirLine) {
    ExpectFaults("x.sounds.yaml", {{"\na: {ko: 안녕}", "x.sounds.yaml:2: this line has no 'en'"},
                                   {"a: {ko: 안녕, en: Hello, friend}", "unknown entry 'friend'"},
                                   {"a: {ko: 안녕, en: Hello there my friend, within: 0.8}", "x#a.en: it lasts"},
                                   {"a: {sox: synth 1 sine 400, notes: c}", "expected exactly one of"},
                                   {"\na: {sox: synth 1 sine 400 wobble}", "x.sounds.yaml:2: x#a: sox failed"},
                                   {"a: {sox: synth 1 sine 400 vol 0}", "x#a: the sound is silent"},
                                   {"a: {sox: synth 1 sine 400 gain 6}", "x#a: the sound clips"},
                                   {"a: {sox: synth 1 sine 400, level: 13}", "x#a: the sound clips"},
                                   {"a: {tune: gone}", "there is no tune gone.abc"},
                                   {"a: {clip: x#b}", "there is no sound x#b"},
                                   {"a: {clip: x#b}\nb: {clip: x#a}", "refers to itself"}});

    // Both files are named x and have a sound "a", so they would write the same x.a.ogg.
    Write("x.clips.yaml", "a: {sox: synth .1 sine 400}");
    ExpectFaults("x.sounds.yaml", {{"a: {sox: synth .1 sine 500}", "x.a.ogg is also made by x.clips.yaml"}});
}

TEST_F(SoundStep, CheckingAFilePrintsItsLengths) {
    Write("x.clips.yaml", "beep: {sox: synth .25 sine 400}");
    // Here the bake program gets the path of a single file as its argument.
    EXPECT_THAT(TryBake("'" + SourcePath("x.clips.yaml") + "'").output, ContainsRegex("0\\.25 s .* x#beep"));
}
