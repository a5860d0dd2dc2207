#pragma once

#include <string>
#include <vector>

class Solver;

/// The scenes of the islands that the content holds, by name: "Gallimimus" for
/// islands/gallimimus/Gallimimus.scene.yaml.
std::vector<std::string> IslandScenes();

/// Every scene that the content holds for the game to show, in the order of their files; test scenes, which lie in
/// folders called "testing", and the developers' tools under "tools/" are left out.
std::vector<std::string> PlayableScenes();

/// Plays on from the current scene until each of these islands has been played from its opening and left at its end.
/// Throws a `PlaytestFailure` if the game does not lead there.
void PlayIslands(Solver& solver, std::vector<std::string> islands);
