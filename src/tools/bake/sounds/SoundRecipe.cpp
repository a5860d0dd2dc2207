/*
 * Turns the YAML description of a sound into a self-contained recipe that can be performed and
 * compared without going back to the source files. ReadLine handles spoken halves, swapping in a
 * recording where one exists, and ReadWordless handles effects and tunes. Mixes and sequences
 * nest, so ReadBody and ReadPart call each other. Describe flattens the whole tree into text,
 * which lets a change in any tune, recording or pronunciation show up as a changed recipe.
 */
#include "tools/bake/sounds/SoundRecipe.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

namespace {

using Kind = SoundRecipe::Kind;

constexpr const char* LEXICON_FILE = "lexicon.scm";
constexpr const char* RECORDING_SUFFIXES[] = {".wav", ".flac", ".ogg"};
constexpr std::pair<const char*, Kind> WORDLESS_KINDS[] = {
    {"sox", Kind::Sox}, {"notes", Kind::Notes}, {"mix", Kind::Mix}, {"sequence", Kind::Sequence}, {"tune", Kind::Tune}};

std::string TextOr(const SourceNode& node, const std::string& ifAbsent) {
    return node ? node.Text() : ifAbsent;
}

/// Only the entries for words of `line`, so that a new entry does not bake every line again. An entry is one line of
/// the lexicon, with its word between the first pair of double quotes.
std::string LexiconFor(std::string line, const Source& table) {
    const Source lexicon{table.root, LEXICON_FILE};
    if (!exists(lexicon.File())) return "";
    // Only the line is lowered, so an entry's word has to be in lower case to match. The cast
    // matters because tolower is undefined for negative values, which the bytes of UTF-8 text can
    // be.
    for (char& letter : line) letter = char(std::tolower(static_cast<unsigned char>(letter)));

    std::string needed;
    std::istringstream entries(lexicon.Read());
    for (std::string entry; std::getline(entries, entry);) {
        if (!entry.starts_with('(')) continue;
        const size_t start = entry.find('"') + 1;
        const std::string word = entry.substr(start, entry.find('"', start) - start);
        // This finds the word inside longer words too, so "art" is also kept for "start"; that
        // costs no more than an extra entry.
        if (line.find(word) != std::string::npos) needed += entry + "\n";
    }
    return needed;
}

std::string NotesAsAbc(const SourceNode& node) {
    const SourceNode instrument = node["instrument"];
    const bool isDrums = TextOr(instrument, "") == "drums";
    // The number is read only when the instrument is not the word "drums"; without an instrument
    // it is 0.
    const float program = isDrums ? 0 : instrument.Number(0);
    if (program < 0 || program > 127) instrument.Fail("expected an instrument from 0 to 127, or drums");
    return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI nobeataccents\n%%MIDI {}\n{}\n",
                       node["tempo"].Positive(120), isDrums ? "channel 10" : fmt::format("program {:.0f}", program),
                       node["notes"].Text());
}

/// What whole sounds and parts have in common.
SoundRecipe ReadBody(const SourceNode& node);

// Parts take `at` and `gain` where whole sounds take `level` and `within`. They cannot be speech,
// tunes or loops, so `isLoop` stays false and each part has its silence trimmed before it is
// combined.
SoundRecipe ReadPart(const SourceNode& node) {
    node.AllowKeys({"sox", "notes", "instrument", "tempo", "mix", "sequence", "then", "at", "gain"});
    SoundRecipe part = ReadBody(node);
    part.delay = node["at"].Number(0);
    part.gain = node["gain"].Number(0);
    return part;
}

SoundRecipe ReadBody(const SourceNode& node) {
    const auto isGiven = [&](const auto& kind) { return bool(node[kind.first]); };
    // Exactly one kind must be given, which also guarantees that the search below finds something
    // to dereference.
    if (std::ranges::count_if(WORDLESS_KINDS, isGiven) != 1) {
        node.Fail("expected exactly one of ko with en, sox, notes, mix, sequence, tune and clip");
    }
    const auto [key, kind] = *std::ranges::find_if(WORDLESS_KINDS, isGiven);
    const SourceNode value = node[key];
    if (kind != Kind::Notes && (node["instrument"] || node["tempo"])) node.Fail("instrument and tempo go with notes");

    SoundRecipe recipe{.kind = kind, .then = TextOr(node["then"], "")};
    if (kind == Kind::Sox) {
        recipe.text = value.Text();
        // The recipe runs on sox's null input, which holds no sound of its own, so the first
        // effect has to generate some.
        if (!recipe.text.starts_with("synth ")) value.Fail("a sox recipe starts with synth");
    } else if (kind == Kind::Notes) {
        recipe.text = NotesAsAbc(node);
    } else if (kind == Kind::Tune) {
        const std::optional<Source> tune = node.File().Find(value.Text() + ".abc");
        if (!tune) value.Fail(fmt::format("there is no tune {}.abc", value.Text()));
        // Holding the text, not just the path, makes an edit to the tune change the recipe's
        // description.
        recipe.text = tune->Read();
        recipe.file = tune->path;
    } else {
        for (const SourceNode& part : value.Items()) recipe.parts.push_back(ReadPart(part));
    }
    return recipe;
}

}  // namespace

SoundRecipe SoundRecipe::ReadLine(const SourceNode& node, Kind language, const std::string& clipName) {
    const std::string code = language == Kind::Korean ? "ko" : "en";
    if (!node[code]) node.Fail(fmt::format("this line has no '{}': every line is spoken in both languages", code));
    node.AllowKeys({"ko", "en", "ko-spoken", "en-spoken", "pitch", "speed", "then", "level", "within"});
    SoundRecipe recipe{.kind = language, .gain = node["level"].Number(0), .limit = node["within"].Positive(0)};

    for (const char* suffix : RECORDING_SUFFIXES) {
        // For the clip "shell/ending#hint.ko" this tries "shell/ending.hint.ko.wav", then .flac,
        // then .ogg, and the first that exists wins.
        const Source recording{node.File().root, ClipStem(clipName) + suffix};
        if (!exists(recording.File())) continue;
        recipe.kind = Kind::Recording;
        recipe.text = recording.Read();
        recipe.file = recording.path;
        // Returning here keeps `level` and `within` but drops pitch, speed and `then`, so these do
        // not alter a recording.
        return recipe;
    }

    recipe.text = TextOr(node[code + "-spoken"], node[code].Text());
    if (language == Kind::English) recipe.lexicon = LexiconFor(recipe.text, node.File());
    // Semitones become the cents that sox expects. Pitch 2 and speed 1.1 give "pitch 200 tempo -s
    // 1.1 ", where the trailing space separates the line's own effects. Default values add
    // nothing, so that an otherwise plain line has an empty `then` and skips the extra sox pass.
    if (const float pitch = node["pitch"].Number(0); pitch != 0) recipe.then += fmt::format("pitch {} ", pitch * 100);
    if (const float speed = node["speed"].Positive(1); speed != 1) recipe.then += fmt::format("tempo -s {} ", speed);
    recipe.then += TextOr(node["then"], "");
    return recipe;
}

SoundRecipe SoundRecipe::ReadWordless(const SourceNode& node) {
    if (node["tune"]) {
        node.AllowKeys({"tune", "level", "within"});
    } else {
        node.AllowKeys({"sox", "notes", "instrument", "tempo", "mix", "sequence", "then", "loop", "level", "within"});
    }
    SoundRecipe recipe = ReadBody(node);
    recipe.gain = node["level"].Number(0);
    recipe.limit = node["within"].Positive(0);
    // A tune loops without being told to, and `loop` is not among its keys.
    recipe.isLoop = recipe.kind == Kind::Tune || node["loop"].Flag();
    return recipe;
}

// The kind is written as its number, so reordering the enum changes the descriptions. Brackets
// around each part keep nested parts apart from their neighbours. `file` is left out: what it held
// is already in `text`.
std::string SoundRecipe::Describe() const {
    std::string description =
        fmt::format("{}\n{}\n{}\n{}\n{} {} {} {}\n", int(kind), text, lexicon, then, delay, gain, limit, isLoop);
    for (const SoundRecipe& part : parts) description += "(" + part.Describe() + ")";
    return description;
}

std::string ClipStem(std::string clipName) {
    std::ranges::replace(clipName, '#', '.');
    return clipName;
}
