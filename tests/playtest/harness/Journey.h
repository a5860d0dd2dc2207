#pragma once

#include <string>
#include <vector>

class Solver;

/// The scenes of the islands that the content holds, by name: "Gallimimus" for
/// islands/gallimimus/Gallimimus.scene.yaml.
std::vector<std::string> IslandScenes();

/// Plays on from the current scene until each of these islands has been played from its opening and left at its end.
/// Throws a `PlaytestFailure` if the game does not lead there.
void PlayIslands(Solver& solver, std::vector<std::string> islands);
