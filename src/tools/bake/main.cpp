/*
 * Parses the command line and picks one of three modes: draw a preview, bake the named files, or
 * bring the whole output folder up to date. Exceptions and faults in sources both end in a failing
 * exit code, so a build that calls this program stops.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/bake/Baker.h"
#include "tools/bake/Files.h"
#include "tools/bake/pictures/PictureStep.h"

namespace {

struct Options {
    std::string content = "content";
    std::string output = "build/content";
    std::vector<std::string> files;
    std::string preview;
};

std::vector<Source> NamedSources(const Options& options) {
    std::vector<Source> sources;
    for (const std::string& file : options.files) {
        // Both paths are resolved against the working directory first, so "content/cast/a.svg"
        // becomes "cast/a.svg". A leading "../" means that the file lies outside the content
        // folder.
        sources.push_back({options.content, std::filesystem::relative(file, options.content)});
        if (sources.back().path.starts_with("../")) throw std::runtime_error(file + " is not in " + options.content);
    }
    return sources;
}

bool Bake(const Options& options) {
    const std::vector<Source> sources = NamedSources(options);
    // Handled before the Baker exists, so a preview neither creates the output folder nor waits
    // for its lock.
    if (!options.preview.empty()) {
        if (sources.size() != 1) throw std::runtime_error("--preview takes one SVG file");
        WriteBytes(options.preview, PreviewPicture(sources.front()));
        return true;
    }
    Baker baker(options.output);
    return sources.empty() ? baker.BakeAll(options.content) : baker.Check(sources);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the game's content: everything that has changed, or the given files.");
    app.add_option("files", options.files, "Bake only these, and print their sprites' sizes or clips' lengths")
        ->check(CLI::ExistingFile);
    app.add_option("--content", options.content, "The folder of sources")->capture_default_str();
    app.add_option("--output", options.output, "The folder of baked files")->capture_default_str();
    app.add_option("--preview", options.preview, "Bake nothing, and draw the given SVG whole into this PNG file");
    // Returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        return Bake(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
