/*
 * Runs the baker program through the shell on a temporary content folder and looks at what it
 * writes. TryBake builds the command line, Bake expects it to succeed and reports the files it
 * wrote, and ExpectFaults expects it to fail with a given message. Sources and output lie side by
 * side in the fixture's folder and stay between runs of one test.
 */
#include "tools/bake/BakeTest.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "playtest/harness/BuildPaths.h"
#include "support/Shell.h"

namespace fs = std::filesystem;

BakeTest::Outcome BakeTest::Shell(const std::string& command) {
    const ShellResult result = RunShell(command);
    return {.isGood = result.status == 0, .output = result.output};
}

std::string BakeTest::Svg(const std::string& body, const std::string& attributes) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' {}>\n{}</svg>", attributes, body);
}

std::string BakeTest::Baked(const std::string& file) const {
    std::ifstream stream(BakedPath(file), std::ios::binary);
    EXPECT_TRUE(stream) << file << " was not baked";
    return {std::istreambuf_iterator<char>(stream), {}};
}

BakeTest::Outcome BakeTest::TryBake(const std::string& arguments) const {
    return Shell(fmt::format("'{}' --content '{}' --output '{}' {}", BuildPaths::BakeProgram(), SourcePath(""),
                             BakedPath(""), arguments));
}

std::set<std::string> BakeTest::Bake() const {
    const fs::path output = BakedPath("");
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::create_directories(output);
    // Everything there is dated an hour back, so a file with a later time afterwards was written
    // by this run and not left by an earlier one.
    for (const auto& entry : fs::recursive_directory_iterator(output)) fs::last_write_time(entry, longAgo);

    const Outcome outcome = TryBake();
    EXPECT_TRUE(outcome.isGood) << outcome.output;

    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        const std::string file = entry.path().lexically_relative(output);
        if (file.starts_with('.') || file.starts_with("fonts/") || file == "index.txt") continue;
        if (entry.is_regular_file() && entry.last_write_time() > longAgo) written.insert(file);
    }
    return written;
}

void BakeTest::ExpectFaults(const std::string& source, const std::vector<Fault>& faults) const {
    for (const Fault& fault : faults) {
        // Each fault overwrites the one before it in the same file.
        Write(source, fault.text);
        const Outcome outcome = TryBake();
        EXPECT_FALSE(outcome.isGood) << fault.text;
        EXPECT_THAT(outcome.output, testing::HasSubstr(fault.message)) << fault.text;
    }
}
