#include "engine/platform/SystemDevice.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {

constexpr std::pair<std::string_view, const char*> LANGUAGE_NAMES[] = {
    {"ko", "Korean"}, {"en", "English"}, {"ja", "Japanese"},   {"zh", "Chinese"}, {"es", "Spanish"},
    {"fr", "French"}, {"de", "German"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"it", "Italian"},
};

/// Found on the search path; it takes the address as its one argument.
constexpr char OPENER[] = "xdg-open";

/// Waits for the opener on a thread of its own, so that it leaves no zombie, and logs and keeps its failure.
void AwaitOpener(pid_t opener, std::string address, std::shared_ptr<SystemDevice::Failures> failures) {
    std::thread([opener, address = std::move(address), failures = std::move(failures)] {
        int status = 0;
        while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Warning("Cannot open {}: {} failed", address, OPENER);
            failures->Add(address);
        }
    }).detach();
}

}  // namespace

std::string SystemDevice::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (preferred && preferred->language) {
        for (const auto& [code, name] : LANGUAGE_NAMES) {
            if (code == preferred->language) return name;
        }
    }
    return "Unknown";
}

int64_t SystemDevice::UnixMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int SystemDevice::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
}

void SystemDevice::Open(const std::string& address) {
    // The opener takes the address as one argument, so no shell ever parses it. What it prints, for instance that
    // no browser is installed, would break the program's silence: it goes nowhere, and a failure is logged.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawnp takes its arguments as writable strings.
    std::string program = OPENER, argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, OPENER, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Cannot open {}: {}", address, std::strerror(error));
        return _failures->Add(address);
    }
    AwaitOpener(process, address, _failures);
}

std::vector<std::string> SystemDevice::TakeFailedOpens() {
    const std::lock_guard lock(_failures->mutex);
    return std::exchange(_failures->addresses, {});
}

void SystemDevice::Failures::Add(std::string address) {
    const std::lock_guard lock(mutex);
    addresses.push_back(std::move(address));
}
