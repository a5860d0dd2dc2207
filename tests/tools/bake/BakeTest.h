#pragma once

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/ContentNode.h"
#include "support/TemporaryFolder.h"

/// Runs the real baker on a content folder of the test's own.
class BakeTest : public testing::Test {
protected:
    struct Outcome {
        bool isGood = false;
        /// Both output streams.
        std::string output;
    };

    /// A source that must stop the build, and what must be said about it.
    struct Fault {
        std::string text;
        std::string message;
    };

    static Outcome Shell(const std::string& command);
    /// An SVG of 100 by 100 units whose `body` starts on line 2.
    static std::string Svg(const std::string& body, const std::string& attributes = "");

    void Write(const std::string& source, const std::string& text) const { _folder.Write("content/" + source, text); }
    std::string SourcePath(const std::string& source) const { return _folder.Path() + "/content/" + source; }
    std::string BakedPath(const std::string& file) const { return _folder.Path() + "/baked/" + file; }
    std::string Baked(const std::string& file) const;
    ContentNode BakedYaml(const std::string& file) const { return ContentNode::Parse(Baked(file), file); }

    Outcome TryBake(const std::string& arguments = "") const;
    /// Expects success, and returns the files that this run wrote, apart from the fonts and the index.
    std::set<std::string> Bake() const;
    /// Bakes each fault in turn as the file `source`.
    void ExpectFaults(const std::string& source, const std::vector<Fault>& faults) const;

private:
    TemporaryFolder _folder;
};
