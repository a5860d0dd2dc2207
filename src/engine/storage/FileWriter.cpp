/*
 * Hands bytes from a caller to one worker thread through a single slot, `_waiting`, guarded by the
 * mutex. Run empties the slot, writes with the mutex released and stores the outcome; Wait watches
 * both the slot and `_isWriting`.
 */
#include "engine/storage/FileWriter.h"

#include <utility>

#include "engine/storage/AtomicWrite.h"

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void FileWriter::Submit(std::string bytes) {
    {
        const std::lock_guard lock(_mutex);
        _waiting = std::move(bytes);
        if (!_thread.joinable()) _thread = std::thread(&FileWriter::Run, this);
    }
    _changed.notify_all();
}

void FileWriter::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting && !_isWriting; });
}

std::optional<std::error_code> FileWriter::TakeRefusal() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_refusal, std::nullopt);
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _waiting || _isStopping; });
        // Reached with an empty slot only when stopping, so bytes handed in before the destructor
        // are still written.
        if (!_waiting) return;
        const std::string bytes = std::move(*_waiting);
        _waiting.reset();
        _isWriting = true;
        lock.unlock();
        const std::error_code error = WriteFileAtomically(_path, bytes);
        lock.lock();
        _isWriting = false;
        // A success also clears an older refusal that nobody took.
        _refusal = error ? std::optional(error) : std::nullopt;
        _changed.notify_all();
    }
}
