#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

/// Remembers which recipe made which files in an output folder. It holds no times and no absolute paths, so the
/// folder stays fresh when it is copied. While a ledger is open, other bakers wait for the folder.
class Ledger {
public:
    explicit Ledger(std::filesystem::path folder);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// Whether the job's files are all there, made from the recipe that it has now.
    bool IsFresh(const Job& job) const;
    /// Distrusts the job's files until they are recorded again.
    void Invalidate(const Job& job);
    /// Also deletes the files that the job made last time and no longer makes.
    void Record(const Job& job, const std::vector<std::string>& files);
    /// Forgets all other jobs and deletes their files.
    void KeepOnly(const std::set<std::string>& jobNames);
    /// Writes the ledger, and the index of baked files that the game reads.
    void Save() const;

private:
    struct Entry {
        std::string fingerprint;
        std::vector<std::string> files;
    };

    std::set<std::string> AllFiles() const;
    void DeleteUnclaimed(const std::vector<std::string>& files) const;

    std::filesystem::path _folder;
    std::map<std::string, Entry> _entries;
    int _lock = -1;
};
