#pragma once

#include <functional>
#include <string>
#include <vector>

struct BakedFile {
    /// Relative to the output folder.
    std::string path;
    std::string bytes;
};

struct Product {
    std::vector<BakedFile> files;
    /// Lines for the author who checks one source: sizes, lengths.
    std::string summary;
};

/// The smallest piece of work that is redone on its own: one atlas, one clip, one copy.
struct Job {
    /// The path of its main output. No two jobs share one.
    std::string name;
    /// Everything that the product depends on: the step's version and the text of all its inputs, but no time and no
    /// absolute path. The job runs only when this has changed.
    std::string recipe;
    /// Runs on any thread, and throws when the source is bad.
    std::function<Product()> make;

    /// A file so cheap to make that it is made while planning, and written only if it differs.
    static Job ForFile(const std::string& path, const std::string& bytes) {
        return {path, bytes, [=] { return Product{{{path, bytes}}}; }};
    }
};
