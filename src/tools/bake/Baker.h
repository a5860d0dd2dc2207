#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/Ledger.h"
#include "tools/bake/Source.h"

/// Plans the jobs of every source and runs them on all cores. A bad source does not stop the others, so one run
/// reports every fault.
class Baker {
public:
    explicit Baker(const std::filesystem::path& output) : _output(output), _ledger(output) {}

    /// Brings the output folder up to date with `content`. Returns false, having printed why, if a source is bad.
    bool BakeAll(const std::filesystem::path& content);
    /// Bakes these sources even if they are fresh, and prints what they became.
    bool Check(const std::vector<Source>& sources);

private:
    struct Task {
        std::string source;
        Job job;
        std::string summary;
    };

    std::vector<Task> Plan(const std::vector<Source>& sources);
    void Run(std::vector<Task>& tasks);
    void RunOne(Task& task);
    /// Turns an exception from `work` into an error against `source`.
    void Attempt(const std::string& source, const std::function<void()>& work);
    bool Finish();

    std::filesystem::path _output;
    /// Guards the ledger and the errors while jobs run.
    std::mutex _mutex;
    Ledger _ledger;
    std::set<std::string> _errors;
};
