/*
 * Plans the bake jobs for sound tables, clip files and recordings. Each job carries its output
 * path, a description that changes with the recipe, and a closure that has a Studio produce and
 * encode the clip. A table bakes only the clips it owns and lists the borrowed ones by name,
 * whereas a clip file bakes borrowed ones as well.
 */
#include "tools/bake/sounds/SoundStep.h"

#include <fmt/format.h>

#include "tools/bake/BakeError.h"
#include "tools/bake/sounds/SoundFile.h"
#include "tools/bake/sounds/Studio.h"

namespace {

/// Raise it when the same recipe would now sound different.
constexpr const char* VERSION = "sound 2\n";

std::string OggPath(const Clip& clip) {
    return ClipStem(clip.name) + ".ogg";
}

// The handler covers the whole body, so any runtime error from the tools gains the clip's name and
// the place that describes it.
Product BakeClip(const Clip& clip) try {
    const Studio studio;
    const Wave wave = studio.Produce(clip.recipe);
    return {{{OggPath(clip), studio.EncodeOgg(wave)}},
            fmt::format("{:6.2f} s  {:5.1f} LUFS  {:5.1f} dB peak  {}\n", wave.Seconds(), wave.Loudness(), wave.Peak(),
                        clip.name)};
} catch (const std::runtime_error& error) {
    throw BakeError(clip.place, fmt::format("{}: {}", clip.name, error.what()));
}

Job JobFor(const Clip& clip) {
    // The closure copies the clip, since it runs after the SoundFile it came from is gone.
    return {OggPath(clip), VERSION + clip.recipe.Describe(), [clip] { return BakeClip(clip); }};
}

std::string DataObject(const SoundFile& table) {
    std::string text = table.entries.empty() ? "SoundScData:\n  soundList: []\n" : "SoundScData:\n  soundList:\n";
    for (const auto& [key, variants] : table.entries) {
        text += fmt::format("    - key: \"{}\"\n      soundClips:\n", key);
        for (const SoundVariant& variant : variants) {
            // A wordless sound has one clip and is written with `kr` alone; a line gets `en` from
            // its second clip.
            text += fmt::format("        - {{kr: \"{}\"", variant.clips.front().name);
            text += variant.clips.size() > 1 ? fmt::format(", en: \"{}\"}}\n", variant.clips.back().name) : "}\n";
        }
    }
    return text;
}

// Returns copies, because callers loop over the result for a SoundFile that was only a temporary.
std::vector<SoundVariant> AllVariants(const SoundFile& file) {
    std::vector<SoundVariant> all;
    for (const auto& [key, variants] : file.entries) all.insert(all.end(), variants.begin(), variants.end());
    return all;
}

}  // namespace

std::vector<Job> PlanSoundTable(const Source& source) {
    const SoundFile table = SoundFile::Read(source);
    std::vector<Job> jobs{Job::ForFile(source.path, DataObject(table))};
    for (const SoundVariant& variant : AllVariants(table)) {
        if (variant.isBorrowed) continue;
        for (const Clip& clip : variant.clips) jobs.push_back(JobFor(clip));
    }
    return jobs;
}

std::vector<Job> PlanClips(const Source& source) {
    std::vector<Job> jobs;
    for (const SoundVariant& variant : AllVariants(SoundFile::Read(source))) {
        // A clip is found by its name alone, so a borrowed one is baked again under its new name.
        for (Clip clip : variant.clips) {
            // Borrowing "b#y.0.ko" as "a#x" gives "a#x.ko". Wordless clips have no language
            // suffix, and cutting at the last dot would take the ".0" of a list instead.
            clip.name = variant.name + (clip.recipe.IsSpeech() ? clip.name.substr(clip.name.rfind('.')) : "");
            jobs.push_back(JobFor(clip));
        }
    }
    return jobs;
}

std::vector<Job> PlanRecording(const Source& source) {
    const std::string name = source.File().filename();
    for (const Source& table : SoundFile::Find(source, name.substr(0, name.find('.')))) {
        for (const SoundVariant& variant : AllVariants(SoundFile::Read(table))) {
            for (const Clip& clip : variant.clips) {
                // A match needs no job of its own. A .flac beside a .wav of the same name does not
                // match, as ReadLine stops at the .wav.
                if (clip.recipe.file == source.path) return {};
            }
        }
    }
    throw std::runtime_error("this recording replaces no line: expected a name like TABLE.KEY.ko.wav");
}
