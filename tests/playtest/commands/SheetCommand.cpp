/*
 * Draws animations onto a contact sheet and saves it as a PNG in the --shots folder. The name
 * given decides the picture: "cast" puts the rigs of the cast folder together, and anything else
 * is resolved by FindSkeleton to one asset, with --only choosing among its animations. The command
 * itself opens no scene.
 */
#include <filesystem>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Content.h"
#include "engine/graphics/Pictures.h"
#include "playtest/commands/Command.h"
#include "playtest/harness/ContactSheet.h"

namespace {

constexpr std::string_view CAST = "cast";

std::vector<std::string> CastRigs() {
    std::vector<std::string> rigs = Content::List(".rig");
    std::erase_if(rigs, [](const std::string& rig) { return !rig.starts_with(fmt::format("{}/", CAST)); });
    return rigs;
}

/// The asset that a character's name, an asset's name or the path of its source stands for.
std::string FindSkeleton(std::string name) {
    // A bare name is tried against the cast first: "ottu" matches "cast/ottu.rig".
    for (const std::string& rig : CastRigs()) {
        if (rig.ends_with("/" + name + ".rig")) return rig;
    }
    constexpr std::string_view ROOT = "content/", SOURCE_SUFFIX = ".yaml";
    // Turns a source path into an asset path: "content/cast/ottu.skeleton.yaml" becomes
    // "cast/ottu.skeleton". The last "content/" counts, so a folder above it may bear that name
    // too.
    if (const size_t root = name.rfind(ROOT); root != name.npos) name.erase(0, root + ROOT.size());
    if (name.ends_with(SOURCE_SUFFIX)) name.resize(name.size() - SOURCE_SUFFIX.size());
    // With both files present the .skeleton wins; the empty suffix is for names that already carry
    // an extension.
    for (const char* suffix : {".skeleton", ".rig", ""}) {
        const std::string file = name + suffix;
        if ((file.ends_with(".skeleton") || file.ends_with(".rig")) && Content::Exists(file)) return file;
    }
    throw PlaytestFailure("there is no character or skeleton file called " + name);
}

// Empty text gives no words and a trailing comma adds none, but "a,,b" gives an empty word in the
// middle.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, ',');) words.push_back(word);
    return words;
}

void Run(CommandContext& context) {
    if (context.shotsFolder.empty()) throw PlaytestFailure("say where the sheet goes with --shots DIR");
    const std::string& name = context.values.at("NAME");
    ContactSheet sheet(context.playtest);
    const Bitmap picture = name == CAST
                               ? sheet.OfCast(CastRigs())
                               : sheet.OfAnimations(FindSkeleton(name), SplitAtCommas(context.values.at("--only")));

    const std::string file = fmt::format("{}/{}.png", context.shotsFolder, ContactSheet::ShortName(name));
    // Made after the drawing, so a name that is not found leaves no new folder behind.
    std::filesystem::create_directories(context.shotsFolder);
    Pictures::SavePng(picture, file);
    std::cerr << "wrote " << file << '\n';
}

const bool IS_REGISTERED = Command::Register({
    .name = "sheet",
    .help = "Draw a contact sheet into --shots: a row for each animation",
    .parameters = {{"NAME", "A character (ottu), a skeleton file, or 'cast' for everyone side by side"},
                   {"--only", "These animations, with commas between them; one or two are drawn larger"}},
    .run = Run,
});

}  // namespace
