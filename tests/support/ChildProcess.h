#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// A program that runs beside the test. What it writes on standard output and error is gathered in one stream.
class ChildProcess {
public:
    /// Starts the program `arguments[0]`, with `environment` ("NAME=value", or "NAME" to remove one) changing the
    /// test's own. Throws `std::runtime_error` if it cannot.
    explicit ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    /// Kills it if it still runs.
    ~ChildProcess();

    /// Reads until a line that holds `text` has come; false if the program ends or `seconds` pass first.
    bool AwaitLine(std::string_view text, double seconds);
    void Signal(int number);
    /// Waits for it to end, reading all it writes. Gives the exit status, or 128 plus the signal that ended it.
    int Wait();

    /// All that it wrote so far.
    const std::string& Output() const { return _output; }
    /// In bytes, the most memory that it held; known once it has ended.
    size_t PeakMemory() const { return _peakMemory; }

private:
    /// Whatever came within `seconds`; false at the end of the stream.
    bool Read(double seconds);

    pid_t _pid = -1;
    int _pipe = -1;
    std::string _output;
    size_t _scanned = 0;
    int _status = -1;
    size_t _peakMemory = 0;
};
