/*
 * Starts a program with fork and exec and gathers its output through one pipe. AwaitLine and Wait
 * both draw on that pipe through Read, and a status below zero marks a child that has not been
 * reaped yet.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void BecomeProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                                int output) {
    // The copies made by dup2 survive the exec, while the pipe's own ends close there because of
    // O_CLOEXEC.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (const std::string& change : environment) {
        const size_t equals = change.find('=');
        if (equals == std::string::npos) {
            unsetenv(change.c_str());
        } else {
            setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
        }
    }
    std::vector<char*> words;
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    execv(words[0], words.data());
    // Reached only if execv fails, so Wait then reports 127. _exit skips the exit handlers and
    // unflushed buffers copied from the test.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int ends[2];
    if (arguments.empty() || pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot start a program");
    _pid = fork();
    if (_pid == 0) BecomeProgram(arguments, environment, ends[1]);
    // While the parent held a writing end, Read would never see the end of the stream.
    close(ends[1]);
    _pipe = ends[0];
    if (_pid < 0) {
        close(_pipe);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

ChildProcess::~ChildProcess() {
    if (_status < 0) {
        Signal(SIGKILL);
        Wait();
    }
    close(_pipe);
}

bool ChildProcess::AwaitLine(std::string_view text, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const size_t found = _output.find(text, _scanned);
        if (found != std::string::npos) {
            const size_t lineEnd = _output.find('\n', found);
            // The next search starts after this line: a match in "ready\n" at 0 moves it to 6.
            _scanned = lineEnd == std::string::npos ? _output.size() : lineEnd + 1;
            return true;
        }
        const double left = std::chrono::duration<double>(end - Clock::now()).count();
        if (left <= 0 || !Read(left)) return false;
    }
}

void ChildProcess::Signal(int number) {
    // Once reaped, the process number may belong to another program.
    if (_status < 0) kill(_pid, number);
}

int ChildProcess::Wait() {
    if (_status >= 0) return _status;
    // Drained first, since a child blocked on a full pipe would never exit. A timeout gives true,
    // so silence only repeats the loop.
    while (Read(60)) {
    }
    int status = 0;
    rusage usage{};
    while (wait4(_pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // Ended by SIGKILL, which is 9, the child gives 137.
    _status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    // Linux reports this in kibibytes.
    _peakMemory = size_t(usage.ru_maxrss) * 1024;
    return _status;
}

bool ChildProcess::Read(double seconds) {
    pollfd waiting{.fd = _pipe, .events = POLLIN};
    if (poll(&waiting, 1, int(seconds * 1000)) <= 0) return true;
    char bytes[4096];
    const ssize_t count = read(_pipe, bytes, sizeof bytes);
    if (count <= 0) return count < 0 && errno == EINTR;
    _output.append(bytes, size_t(count));
    return true;
}
