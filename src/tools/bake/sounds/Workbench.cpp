/*
 * Runs outside programs one at a time in a private temporary folder, where they find their input
 * files and leave their results. What a program prints goes to a log file in the same folder,
 * which becomes either the result of the run or the text of the exception.
 */
#include "tools/bake/sounds/Workbench.h"

#include <cstring>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bake/Files.h"

namespace {

constexpr const char* LOG_FILE = "log";

pid_t Start(std::vector<std::string> words, const std::filesystem::path& folder) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // The program finds the end of its arguments by this null.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: the change of folder must come before the log
    // is opened by its relative name, and the log before standard error is joined to it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, LOG_FILE, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // Gives the error as its result, not in `errno`.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", words[0], std::strerror(error)));
    return process;
}

}  // namespace

Workbench::Workbench() {
    std::string folder = std::filesystem::temp_directory_path() / "bake-XXXXXX";
    // Writes the name it chose over the X's, so the string must be changeable.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
    _folder = folder;
}

Workbench::~Workbench() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Workbench::Put(const std::string& file, std::string_view bytes) const {
    WriteBytes(_folder / file, bytes);
}

std::string Workbench::Take(const std::string& file) const {
    std::string bytes = ReadBytes(_folder / file);
    std::filesystem::remove(_folder / file);
    return bytes;
}

std::string Workbench::Run(const std::string& command) const {
    std::istringstream stream(command);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    int status = 0;
    const bool hasEnded = waitpid(Start(words, _folder), &status, 0) > 0;
    // Taken before the status is looked at, so that a failed run leaves no log behind either.
    std::string log = Take(LOG_FILE);
    // If there are only newlines or nothing, the search gives `npos`, which plus 1 is 0, and the
    // whole log is cleared.
    log.erase(log.find_last_not_of('\n') + 1);
    if (!hasEnded || status != 0) throw std::runtime_error(fmt::format("{} failed: {}", words[0], log));
    return log;
}
