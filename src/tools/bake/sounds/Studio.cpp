/*
 * Performs a recipe with command-line tools and returns a levelled wave, or its Ogg encoding.
 * Produce calls Perform, which gets the dry sound from the tool for its kind, applies further
 * effects and tidies the ends; mixes and sequences call Perform again for each part. Final
 * levelling happens once, in Produce, so the steps before it need only keep clear of clipping and
 * silence. The steps exchange files under fixed names on the shared bench, so each must take its
 * result before the next one overwrites it.
 */
#include "tools/bake/sounds/Studio.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include <fmt/format.h>

#include "tools/bake/sounds/MidiOutline.h"

namespace {

using Kind = SoundRecipe::Kind;

/// These keep speech well above the music, with room for several effects at once.
constexpr double SPEECH_LUFS = -19, MUSIC_LUFS = -33, EFFECT_PEAK = -12;
/// Encoding lifts peaks a little, so levelling stays below this many dBFS.
constexpr double CEILING = -1.5;
constexpr double SILENT_PEAK = -70;
/// The peak at which sound enters sox, which clips between effects.
constexpr double WORKING_PEAK = -18;
/// A stray sample or two over the top cannot be heard.
constexpr long MAX_CLIPPED_SAMPLES = 32;

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Raw samples carry no header, so the format has to be spelled out on both the input and the
// output side.
constexpr const char* RAW_MONO = "-t f32 -r 44100 -c 1";

/// The lines of a tool's output that hold `word`.
std::vector<std::string> LinesWith(const std::string& log, const std::string& word) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(word) != std::string::npos) found.push_back(line);
    }
    return found;
}

/// For tools that report a fault and still claim success.
void RejectComplaints(const std::string& tool, const std::string& log, const std::string& word) {
    const std::vector<std::string> complaints = LinesWith(log, word);
    if (!complaints.empty()) throw std::runtime_error(fmt::format("{} failed: {}", tool, complaints.front()));
}

void RejectClipping(const std::string& soxLog) {
    const std::string word = "clipped ";
    for (const std::string& line : LinesWith(soxLog, word)) {
        // Reads the count that follows the word: 32 passes and 33 throws.
        if (std::atol(line.c_str() + line.find(word) + word.size()) <= MAX_CLIPPED_SAMPLES) continue;
        throw std::runtime_error(fmt::format("the sound clips; put gain -12 before its filters ({})", line));
    }
}

// Effects are levelled by peak, speech and tunes by loudness but never past the ceiling. Speech at
// -25 LUFS with a peak of -3 dB wants 6 dB, but gets 1.5.
double UsualGain(const SoundRecipe& recipe, const Wave& wave) {
    if (!recipe.IsSpeech() && recipe.kind != Kind::Tune) return EFFECT_PEAK - wave.Peak();
    return std::min((recipe.IsSpeech() ? SPEECH_LUFS : MUSIC_LUFS) - wave.Loudness(), CEILING - wave.Peak());
}

}  // namespace

Wave Studio::Produce(const SoundRecipe& recipe) const {
    Wave wave = Perform(recipe);
    wave.Amplify(UsualGain(recipe, wave) + recipe.gain);
    // The recipe's own gain comes on top of the ceiling, so a raised level can still clip.
    // EncodeOgg relies on this check: a sample beyond full scale would not fit into 16 bits.
    if (wave.Peak() > 0) throw std::runtime_error(fmt::format("the sound clips by {:.1f} dB", wave.Peak()));
    if (recipe.limit > 0 && wave.Seconds() > recipe.limit) {
        throw std::runtime_error(fmt::format("it lasts {:.2f} s, more than {} s", wave.Seconds(), recipe.limit));
    }
    return wave;
}

std::string Studio::EncodeOgg(const Wave& wave) const {
    std::vector<int16_t> pcm;
    for (const float sample : wave.samples) pcm.push_back(int16_t(sample * INT16_MAX));
    _bench.Put("clip.pcm", {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
    // A fixed serial number makes the same wave encode to the same bytes, where oggenc would
    // otherwise pick one at random.
    _bench.Run(fmt::format("oggenc -Q -q 3 --serial 1 -r -C {} -R {} -o clip.ogg clip.pcm", wave.channels, Wave::RATE));
    return _bench.Take("clip.ogg");
}

Wave Studio::Perform(const SoundRecipe& recipe) const {
    const auto audible = [](Wave wave) {
        if (wave.Peak() < SILENT_PEAK) throw std::runtime_error("the sound is silent");
        return wave;
    };
    // Silence has to be caught before the next step, which would otherwise amplify it by an
    // enormous amount. The check is repeated after the effects, as a filter may remove everything.
    Wave wave = audible(PerformDry(recipe));
    if (!recipe.then.empty()) {
        wave.Amplify(WORKING_PEAK - wave.Peak());
        // The file is read back as mono. That holds because the one stereo kind, a tune, cannot
        // have `then`.
        _bench.Put("dry.raw", wave.Raw());
        wave = audible(Sox(fmt::format("{} dry.raw", RAW_MONO), recipe.then));
    }
    // Trimming would change the length of a loop. Tunes and notes that loop were already folded to
    // their written length in PlayAbc, so only other loops need their ends joined.
    if (!recipe.isLoop) {
        wave.TrimSilence();
    } else if (recipe.kind != Kind::Tune && recipe.kind != Kind::Notes) {
        wave.JoinEnds();
    }
    return wave;
}

Wave Studio::PerformDry(const SoundRecipe& recipe) const {
    switch (recipe.kind) {
        case Kind::Korean:
            return SpeakKorean(recipe);
        case Kind::English:
            return SpeakEnglish(recipe);
        case Kind::Recording:
            _bench.Put("recording", recipe.text);
            // Half volume leaves about 6 dB of headroom for resampling; the final level is set
            // later anyway.
            return Sox("-v 0.5 recording", "");
        case Kind::Sox:
            return Sox("-r 44100 -n", recipe.text);
        case Kind::Notes:
        case Kind::Tune:
            return PlayAbc(recipe);
        case Kind::Mix:
        case Kind::Sequence:
            return Combine(recipe);
    }
    // The switch covers every kind, so only a value outside the enum gets here.
    return {};
}

Wave Studio::SpeakKorean(const SoundRecipe& recipe) const {
    _bench.Put("line.txt", recipe.text);
    _bench.Run("espeak-ng -v ko+f3 -s 140 -p 50 -a 80 -b 1 -f line.txt -w line.wav");
    return Sox("-v 0.5 line.wav", "");
}

Wave Studio::SpeakEnglish(const SoundRecipe& recipe) const {
    _bench.Put("line.txt", recipe.text);
    _bench.Put("voice.scm", "(voice_cmu_us_slt_arctic_hts)\n" + recipe.lexicon);
    RejectComplaints("text2wave", _bench.Run("text2wave -eval voice.scm -o line.wav line.txt"), "ERROR");
    return Sox("-v 0.5 line.wav", "");
}

Wave Studio::PlayAbc(const SoundRecipe& recipe) const {
    _bench.Put("tune.abc", recipe.text);
    const std::string log = _bench.Run("abc2midi tune.abc -o tune.mid");
    const std::string tool = recipe.file.empty() ? "abc2midi" : "abc2midi on " + recipe.file;
    RejectComplaints(tool, log, "Error");
    // Some faults are only printed, so the log decides whether the tune is accepted.
    RejectComplaints(tool, log, "Warning");  // A bar of the wrong length would make the loop stumble.
    const std::string midi = _bench.Take("tune.mid");
    const MidiOutline outline = MidiOutline::Read(midi);
    // The outline needs the bytes here, while fluidsynth reads them from the bench.
    _bench.Put("tune.mid", midi);

    // Unpacking the whole sound font takes seconds. Loaded this way, it unpacks only the instruments that play.
    std::string setup = fmt::format("load {} 0\n", SOUND_FONT);
    // With dynamic loading, a channel that never chooses an instrument would have no samples, so
    // it is given program 0 explicitly. Turning off player.reset-synth keeps that choice when
    // playback starts.
    for (const int channel : outline.defaultChannels) setup += fmt::format("prog {} 0\n", channel);
    _bench.Put("setup", setup);
    const std::string command =
        "fluidsynth -niq -g 0.5 -r 44100 -R 1 -C 0 -o synth.dynamic-sample-loading=1 -o synth.default-soundfont= "
        "-o player.reset-synth=0 -f setup -T raw -O float -F tune.raw tune.mid";
    RejectComplaints("fluidsynth", _bench.Run(command), "error");

    Wave wave = Wave::FromRaw(_bench.Take("tune.raw"), 2);
    // Notes may go through sox afterwards, which works in mono here; tunes stay stereo.
    if (recipe.kind == Kind::Notes) wave.MixDownToMono();
    // The rendering runs on while the last notes fade, so the loop closes at the end of the score,
    // not of the audio.
    if (recipe.isLoop) wave.FoldAt(outline.seconds);
    return wave;
}

Wave Studio::Combine(const SoundRecipe& recipe) const {
    Wave whole;
    for (const SoundRecipe& part : recipe.parts) {
        Wave wave = Perform(part);
        // Brings the part's peak to its gain in dB, so gains set the balance between parts
        // whatever their original levels.
        wave.Amplify(part.gain - wave.Peak());
        // In a mix, delays count from the start; in a sequence, from the end so far. After a part
        // of 1 s, a delay of -0.2 starts the next at 0.8 s, overlapping it.
        whole.Add(wave, part.delay + (recipe.kind == Kind::Sequence ? whole.Seconds() : 0));
    }
    return whole;
}

Wave Studio::Sox(const std::string& input, const std::string& effects) const {
    // With -R, sox seeds its noise and dither the same way each time, so a recipe gives repeatable
    // output.
    RejectClipping(_bench.Run(fmt::format("sox -R {} {} wet.raw {}", input, RAW_MONO, effects)));
    return Wave::FromRaw(_bench.Take("wet.raw"), 1);
}
