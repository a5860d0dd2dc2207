#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct EngineOptions {
    /// Where the baked content lies. A file in an earlier folder hides one in a later folder.
    std::vector<std::string> contentFolders;
    /// Where preferences and downloaded files are kept.
    std::string dataDir;
    uint64_t seed = 1;
};

/// Owns the engine's services and runs them in the order of a frame. One can exist at a time; when it goes,
/// so does everything that the game made.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs one whole frame, `realSeconds` after the last.
    void Frame(double realSeconds);
    /// Work that no frame waits for. Whoever runs the frames calls it once a frame has been shown.
    void BetweenFrames();
    /// The app goes to the background, or returns. It may be killed there, so what it stores is saved at once.
    void SetInBackground(bool isInBackground);
    /// Waits for loads, transfers and the writing of preferences. A simulated run calls it between frames to be
    /// repeatable.
    void AwaitBackgroundWork();

private:
    struct Services;

    std::unique_ptr<Services> _services;
    bool _isInBackground = false;
};
