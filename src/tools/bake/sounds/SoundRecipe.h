#pragma once

#include <string>
#include <vector>

#include "tools/bake/SourceNode.h"

/// How to make one clip, or one part of it. It holds the text of every file that it needs.
struct SoundRecipe {
    enum class Kind { Korean, English, Recording, Sox, Notes, Tune, Mix, Sequence };

    Kind kind = Kind::Sox;
    /// The words, the sox effects, the ABC, or the bytes of the recording.
    std::string text;
    /// The path of the file that `text` came from, unless that is the table itself.
    std::string file;
    /// The pronunciations that an English line needs.
    std::string lexicon;
    std::vector<SoundRecipe> parts;
    /// Further sox effects.
    std::string then;
    /// Seconds by which a part is put off; in a sequence it may be negative.
    float delay = 0;
    /// Decibels above the usual level.
    float gain = 0;
    /// The most seconds that the clip may last, or 0.
    float limit = 0;
    bool isLoop = false;

    /// One half of the spoken line `node`. `clipName` names the recording that would replace it.
    static SoundRecipe ReadLine(const SourceNode& node, Kind language, const std::string& clipName);
    /// An effect or a tune.
    static SoundRecipe ReadWordless(const SourceNode& node);

    bool IsSpeech() const { return kind == Kind::Korean || kind == Kind::English || kind == Kind::Recording; }
    /// Differs between any two recipes that differ.
    std::string Describe() const;
};

/// The path, less its suffix, of the baked file or the recording of the clip "X#name".
std::string ClipStem(std::string clipName);
