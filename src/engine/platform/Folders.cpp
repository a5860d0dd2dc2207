/*
 * Builds folder paths from the environment and from Linux's link to the running executable.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// By the XDG base directory rules, which ignore a relative path.
std::string UserFolder(const char* variable, std::string_view belowHome, std::string_view name) {
    // An unset, empty or relative value falls through to the home folder: with HOME=/home/user and
    // no XDG_DATA_HOME, the name `game` gives /home/user/.local/share/game.
    if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/') return fs::path(chosen) / name;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return fs::path(home) / belowHome / name;
    return {};
}

}  // namespace

std::string Folders::Program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string Folders::UserData(std::string_view name) {
    return UserFolder("XDG_DATA_HOME", ".local/share", name);
}

std::string Folders::UserConfig(std::string_view name) {
    return UserFolder("XDG_CONFIG_HOME", ".config", name);
}
