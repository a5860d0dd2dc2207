#pragma once

#include <string>

/// What the user, or a playtest, can set about the world outside the game.
struct Settings {
    /// The base address of the promotion server. Without one the game plays offline.
    std::string server;
};
