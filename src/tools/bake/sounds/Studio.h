#pragma once

#include <string>

#include "tools/bake/sounds/SoundRecipe.h"
#include "tools/bake/sounds/Wave.h"
#include "tools/bake/sounds/Workbench.h"

/// Turns recipes into sound with the speech, music and effect tools.
class Studio {
public:
    /// The finished clip: trimmed or looped, and at its level. Throws if a tool fails, or if the result is silent,
    /// clips or is too long.
    Wave Produce(const SoundRecipe& recipe) const;
    std::string EncodeOgg(const Wave& wave) const;

private:
    /// At no particular level, but never silent.
    Wave Perform(const SoundRecipe& recipe) const;
    Wave PerformDry(const SoundRecipe& recipe) const;
    Wave SpeakKorean(const SoundRecipe& recipe) const;
    Wave SpeakEnglish(const SoundRecipe& recipe) const;
    Wave PlayAbc(const SoundRecipe& recipe) const;
    Wave Combine(const SoundRecipe& recipe) const;
    /// Runs `effects` on `input`, which is a file with its options, and gives the result in mono.
    Wave Sox(const std::string& input, const std::string& effects) const;

    Workbench _bench;
};
