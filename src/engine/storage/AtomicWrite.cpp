/*
 * Writes the bytes to a draft beside the target, forces them to disk and renames the draft over
 * the target. The rename is the only step that touches the target, so a failure before it leaves
 * the old content in place. Descriptors close themselves on each way out, which also ends the
 * folder's lock.
 */
#include "engine/storage/AtomicWrite.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

// Reads errno before another call can change it: a returned code is built before the descriptor's
// destructor runs close.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.number < 0) return LastError();
    while (!bytes.empty()) {
        // May take only a part: of 10 bytes with 4 written, the next round sends the other 6.
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::absolute(path, error);
    if (!error) std::filesystem::create_directories(target.parent_path(), error);
    if (error) return error;

    // The draft has a fixed name, so that kills leave no growing litter. The lock keeps a second copy of the program
    // from writing the same draft at the same time.
    const Descriptor folder(open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.number < 0) return LastError();
    flock(folder.number, LOCK_EX);

    const std::filesystem::path draft = target.parent_path() / ".draft";
    error = WriteToDisk(draft, bytes);
    if (!error) std::filesystem::rename(draft, target, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // Makes the rename itself last through a power cut.
    fsync(folder.number);
    return {};
}
