#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

/// Replaces one file atomically on a thread of its own, so that whoever hands it bytes does not wait for the disk.
/// The newest bytes win: older ones that still wait when newer come are dropped. What waits is written before the
/// writer goes.
class FileWriter {
public:
    explicit FileWriter(std::string path) : _path(std::move(path)) {}
    FileWriter(const FileWriter&) = delete;
    ~FileWriter();

    /// Returns at once; the thread starts with the first bytes.
    void Submit(std::string bytes);
    /// Waits until all that was handed in is written or refused.
    void Wait();
    /// Why the newest write that is done was refused, once; nothing if it succeeded or was told already.
    std::optional<std::error_code> TakeRefusal();

private:
    void Run();

    const std::string _path;
    std::mutex _mutex;
    /// Told when bytes come, when a write ends and when the writer goes.
    std::condition_variable _changed;
    std::optional<std::string> _waiting;
    bool _isWriting = false;
    bool _isStopping = false;
    std::optional<std::error_code> _refusal;
    std::thread _thread;
};
