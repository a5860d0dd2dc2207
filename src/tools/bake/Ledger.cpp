/*
 * Loads the record of past jobs from the output folder, answers whether a job is fresh, and
 * deletes files that no job claims any more. The constructor locks the folder and the destructor
 * releases it, so reading, changing and saving happen under one lock. Changes stay in memory until
 * Save is called.
 */
#include "tools/bake/Ledger.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "tools/bake/Files.h"

namespace {

/// A line for each job: its name, its fingerprint and its files, between tabs.
constexpr const char* LEDGER_FILE = ".ledger";
constexpr const char* INDEX_FILE = "index.txt";

/// 64-bit FNV-1a.
std::string Fingerprint(const Job& job) {
    uint64_t hash = 0xcbf29ce484222325;
    // The byte is unsigned, since a negative char would be widened with ones and disturb the upper
    // bits.
    for (const unsigned char byte : job.recipe) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

}  // namespace

Ledger::Ledger(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    _lock = open(_folder.c_str(), O_RDONLY | O_CLOEXEC);
    // Blocks until any other holder of the lock lets go.
    if (_lock < 0 || flock(_lock, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + _folder.string());

    // A ledger that does not exist yet gives no lines, so every job counts as stale.
    std::ifstream stream(_folder / LEDGER_FILE);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        Entry& entry = _entries[name];
        std::getline(fields, entry.fingerprint, '\t');
        for (std::string file; std::getline(fields, file, '\t');) entry.files.push_back(file);
    }
}

Ledger::~Ledger() {
    close(_lock);
}

bool Ledger::IsFresh(const Job& job) const {
    const auto found = _entries.find(job.name);
    return found != _entries.end() && found->second.fingerprint == Fingerprint(job) &&
           std::ranges::all_of(found->second.files, [&](const std::string& file) { return exists(_folder / file); });
}

void Ledger::Invalidate(const Job& job) {
    // A fingerprint has 16 hexadecimal digits, so it can never equal this word. The file list
    // stays, because Record needs it to find leftovers.
    _entries[job.name].fingerprint = "none";
}

void Ledger::Record(const Job& job, const std::vector<std::string>& files) {
    // The new list is in place before the old one is cleaned up. If a job made a.0.png and a.1.png
    // and now makes only a.0.png, just a.1.png is deleted.
    const Entry before = std::exchange(_entries[job.name], {Fingerprint(job), files});
    DeleteUnclaimed(before.files);
}

void Ledger::KeepOnly(const std::set<std::string>& jobNames) {
    std::vector<std::string> orphans;
    for (const auto& [name, entry] : _entries) {
        if (!jobNames.contains(name)) orphans.insert(orphans.end(), entry.files.begin(), entry.files.end());
    }
    // Must precede the deletion, or the orphans would still be claimed by their own entries.
    std::erase_if(_entries, [&](const auto& entry) { return !jobNames.contains(entry.first); });
    DeleteUnclaimed(orphans);
}

void Ledger::Save() const {
    std::string ledger;
    for (const auto& [name, entry] : _entries) {
        ledger += fmt::format("{}\t{}\t{}\n", name, entry.fingerprint, fmt::join(entry.files, "\t"));
    }
    WriteBytes(_folder / LEDGER_FILE, ledger);
    WriteBytes(_folder / INDEX_FILE, fmt::format("{}\n", fmt::join(AllFiles(), "\n")));
}

std::set<std::string> Ledger::AllFiles() const {
    std::set<std::string> files;
    for (const auto& [name, entry] : _entries) files.insert(entry.files.begin(), entry.files.end());
    return files;
}

void Ledger::DeleteUnclaimed(const std::vector<std::string>& files) const {
    if (files.empty()) return;
    const std::set<std::string> claimed = AllFiles();
    for (const std::string& file : files) {
        if (claimed.contains(file)) continue;
        std::filesystem::remove(_folder / file);
        // Removing a folder that still has content sets this code and returns false, which ends
        // the climb. For "cast/ottu/a.png" it tries "cast/ottu", then "cast", and stops at the
        // empty path, before the output folder itself.
        std::error_code notEmpty;
        auto folder = std::filesystem::path(file).parent_path();
        while (!folder.empty() && std::filesystem::remove(_folder / folder, notEmpty)) folder = folder.parent_path();
    }
}
