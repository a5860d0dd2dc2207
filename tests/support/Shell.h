#pragma once

#include <string>

struct ShellResult {
    /// As the shell gives it.
    int status = -1;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a command line to its end.
ShellResult RunShell(const std::string& command);
