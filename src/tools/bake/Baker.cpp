/*
 * Turns sources into jobs, drops the jobs whose files are still fresh, and runs the rest on
 * several threads. Planning and running both go through Attempt, which collects faults instead of
 * stopping, and Finish prints them at the end. Worker threads share the ledger and the error set,
 * so both are touched under the mutex while workers run. Outside the parallel parts a single
 * thread uses them without it.
 */
#include "tools/bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "engine/core/ContentNode.h"
#include "tools/bake/Files.h"
#include "tools/bake/Steps.h"

namespace {

/// A long bake says how far it is after this many jobs.
constexpr size_t PROGRESS_INTERVAL = 50;

// Threads draw the next index from a shared counter, so a slow item does not hold up the others.
// Three items on eight cores start three threads, and zero items start none. The core count may be
// reported as 0, hence the minimum of one. The threads join when the vector is destroyed, before
// the counter they refer to. An exception from the work would end the process, so callers wrap it
// in Attempt.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

/// Leaves out what editors drop beside a file.
std::vector<Source> ListSources(const std::filesystem::path& content) {
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
        sources.push_back({content, entry.path().lexically_relative(content)});
    }
    // Directory order is unspecified. Sorting fixes which of two sources that make the same file
    // is named as the first.
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

}  // namespace

bool Baker::BakeAll(const std::filesystem::path& content) {
    std::vector<Task> tasks = Plan(ListSources(content));
    for (Job& job : PlanFonts()) tasks.push_back({"fonts", std::move(job)});

    // A source that could not be planned would look deleted, and lose all its files to one typing mistake.
    if (_errors.empty()) {
        std::set<std::string> names;
        for (const Task& task : tasks) names.insert(task.job.name);
        _ledger.KeepOnly(names);
    }
    std::erase_if(tasks, [&](const Task& task) { return _ledger.IsFresh(task.job); });
    Run(tasks);
    if (!tasks.empty() && _errors.empty()) fmt::print("Baked {} of {}\n", tasks.size(), tasks.size());
    return Finish();
}

// Neither asks for freshness nor calls KeepOnly: with a partial list, the jobs of all unnamed
// sources would be forgotten and their files deleted.
bool Baker::Check(const std::vector<Source>& sources) {
    std::vector<Task> tasks = Plan(sources);
    Run(tasks);
    for (const Task& task : tasks) fmt::print("{}", task.summary);
    return Finish();
}

std::vector<Baker::Task> Baker::Plan(const std::vector<Source>& sources) {
    std::vector<std::vector<Job>> jobs(sources.size());
    // The list has its full size beforehand and each thread writes only its own element, so no
    // lock is needed. A source that throws leaves its element empty.
    InParallel(sources.size(), [&](size_t i) { Attempt(sources[i].path, [&] { jobs[i] = PlanSource(sources[i]); }); });

    std::vector<Task> tasks;
    std::map<std::string, std::string> makers;
    for (size_t i = 0; i < sources.size(); ++i) {
        for (Job& job : jobs[i]) {
            if (const auto [maker, isFirst] = makers.emplace(job.name, sources[i].path); isFirst) {
                tasks.push_back({sources[i].path, std::move(job)});
            } else {
                _errors.insert(fmt::format("{}: {} is also made by {}", sources[i].path, job.name, maker->second));
            }
        }
    }
    return tasks;
}

void Baker::Run(std::vector<Task>& tasks) {
    // Saved first, so that an interrupted run cannot leave a new file under an old fingerprint.
    for (const Task& task : tasks) _ledger.Invalidate(task.job);
    _ledger.Save();

    std::atomic<size_t> finished = 0;
    InParallel(tasks.size(), [&](size_t i) {
        Attempt(tasks[i].source, [&] { RunOne(tasks[i]); });
        // Each count is seen by exactly one thread. With 120 tasks, lines appear at 50 and 100;
        // with 100 tasks only at 50, as the total is left to the caller.
        if (const size_t count = ++finished; count % PROGRESS_INTERVAL == 0 && count < tasks.size()) {
            fmt::print("Baked {} of {}\n", count, tasks.size());
            std::fflush(stdout);
        }
    });
}

void Baker::RunOne(Task& task) {
    // The slow part runs before the lock is taken. If a write below throws, the job is never
    // recorded and stays invalid, so the next run bakes it again.
    const Product product = task.job.make();
    std::vector<std::string> paths;
    const std::scoped_lock lock(_mutex);
    for (const BakedFile& file : product.files) {
        WriteBytes(_output / file.path, file.bytes);
        paths.push_back(file.path);
    }
    _ledger.Record(task.job, paths);
    task.summary = product.summary;
}

void Baker::Attempt(const std::string& source, const std::function<void()>& work) {
    std::string message;
    try {
        return work();
    } catch (const ContentError& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = source + ": " + error.what();
    }
    const std::scoped_lock lock(_mutex);
    // Being a set, it prints a fault met through several sources once, if the text is the same.
    _errors.insert(message);
}

bool Baker::Finish() {
    // Saved even after errors, so that jobs which succeeded are not repeated.
    _ledger.Save();
    for (const std::string& error : _errors) fmt::print(stderr, "error: {}\n", error);
    return _errors.empty();
}
