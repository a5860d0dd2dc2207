/*
 * Runs a command through popen with standard error sent into the same pipe; the status stays -1
 * unless the shell exits normally.
 */
#include "support/Shell.h"

#include <cstdio>

#include <sys/wait.h>

ShellResult RunShell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) return result;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) result.output += char(byte);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}
