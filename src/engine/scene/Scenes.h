#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"

/// The progress of one scene from the disk into play.
class SceneLoad {
public:
    static constexpr float HELD_PROGRESS = 0.9f;

    /// 0 while it loads, `HELD_PROGRESS` once it only waits to be activated, 1 when it is in play.
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }
    /// It will never be in play: it is unknown or faulty, which was logged, or a later load took its place.
    bool HasFailed() const { return _hasFailed; }
    /// An allowed scene replaces the current one at the beginning of a frame.
    void AllowActivation(bool isAllowed) { _isAllowed = isAllowed; }

private:
    friend class Scenes;

    float _progress = 0;
    bool _hasFailed = false;
    bool _isAllowed = true;
};

/// Loads scenes in the background. The scene "Park" is the file `Park.scene.yaml`, wherever in the content it lies.
class Scenes : public Service<Scenes> {
public:
    /// In real seconds.
    static constexpr double HOLD_LIMIT = 5;

    Scenes();
    ~Scenes();

    /// Abandons any load that is still under way or held.
    static std::shared_ptr<SceneLoad> Load(const std::string& name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    /// Empty until the first scene is in play.
    static const std::string& Current() { return Get()._current; }
    /// Whether a scene is loading or held.
    static bool IsLoading();
    /// Each load is numbered from 1. The number of the one whose scene is in play, or 0 before the first.
    static int CurrentBuild() { return Get()._currentBuild; }
    /// In real seconds, when the scene in play began.
    static double CurrentSince() { return Get()._currentSince; }
    /// The number of the load that this thread is building, or 0: assets made under it belong to its scene.
    static int BuildOnThisThread();

    /// A scene that may be activated in place of another waits while `isBusy` says so, for at most `HOLD_LIMIT`: so
    /// that, for example, its pictures can reach the graphics card over the frames in which the other is still shown.
    void HoldActivationWhile(std::function<bool()> isBusy) { _isBusy = std::move(isBusy); }
    /// `before` runs as each load begins, before the loader thread starts on it; `after` once its scene is built.
    void AroundEachBuild(std::function<void()> before, std::function<void()> after) {
        _beforeBuild = std::move(before);
        _afterBuild = std::move(after);
    }
    /// Notes finished loads and activates the one that may be.
    void Update();
    /// Blocks until the loader thread is idle, so that a simulated run does not depend on the machine's speed.
    void AwaitLoads();

private:
    struct Job;

    const std::vector<std::string>& Files();
    std::string FileOf(std::string_view name);
    void Advance(Job& job);

    std::vector<std::unique_ptr<Job>> _jobs;
    std::function<bool()> _isBusy;
    std::function<void()> _beforeBuild;
    std::function<void()> _afterBuild;
    std::vector<std::string> _files;
    std::string _current;
    int _builds = 0;
    int _currentBuild = 0;
    double _currentSince = 0;
};
