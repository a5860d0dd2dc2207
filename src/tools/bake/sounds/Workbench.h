#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A temporary folder in which outside programs are run. It goes, with all its files, when the workbench does.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    void Put(const std::string& file, std::string_view bytes) const;
    /// Reads a file and deletes it, so that a later tool that makes nothing cannot pass for one that worked.
    std::string Take(const std::string& file) const;
    /// Runs `command`, split at white space and seen by no shell, and returns what it printed. Throws if it fails.
    std::string Run(const std::string& command) const;

private:
    std::filesystem::path _folder;
};
