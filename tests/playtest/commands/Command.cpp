/*
 * Keeps the commands in a map sorted by name, which the commands' own files fill during static
 * initialisation, before main looks one up.
 */
#include "playtest/commands/Command.h"

#include "engine/scene/Scenes.h"

namespace {

// Static within the function, so the map exists whichever file registers first.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

}  // namespace

void CommandContext::OpenFirstScene() const {
    playtest.OpenScene(firstScene);
    if (Scenes::Current() != firstScene) throw PlaytestFailure("cannot open the scene " + firstScene);
}

bool Command::Register(Command command) {
    return Commands().emplace(command.name, command).second;
}

const std::map<std::string, Command>& Command::All() {
    return Commands();
}
