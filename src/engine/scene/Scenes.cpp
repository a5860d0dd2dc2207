#include "engine/scene/Scenes.h"

#include <algorithm>
#include <future>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

namespace {

constexpr std::string_view SCENE_SUFFIX = ".scene.yaml";

thread_local int buildOnThisThread = 0;

Transform::ObjectList Build(const std::string& file, int number) {
    buildOnThisThread = number;
    // What the scene that is left gave back would otherwise stay with this process while the new one is decoded.
    Platform::ReturnFreeMemory();
    Transform::ObjectList built = SceneFile::LoadScene(file);
    // A scene's parts look resources up as they start, in its first frame: the index is read here instead.
    Resources::ReadIndex();
    buildOnThisThread = 0;
    return built;
}

std::string_view NameOf(std::string_view file) {
    file.remove_suffix(SCENE_SUFFIX.size());
    return file.substr(file.rfind('/') + 1);
}

}  // namespace

struct Scenes::Job {
    bool IsBusy() const {
        return building.valid() && building.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    bool IsWanted() const { return !load->HasFailed() && !load->IsDone(); }

    std::string name;
    int number;
    std::shared_ptr<SceneLoad> load;
    std::future<Transform::ObjectList> building;
    Transform::ObjectList built;
    /// In real seconds, when it was first held back although allowed; below 0 before.
    double heldSince = -1;
};

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

const std::vector<std::string>& Scenes::Files() {
    if (_files.empty()) _files = Content::List(SCENE_SUFFIX);
    return _files;
}

std::string Scenes::FileOf(std::string_view name) {
    const auto known = [&] { return std::ranges::find(Files(), name, NameOf); };
    if (const auto found = known(); found != _files.end()) return *found;
    _files.clear();  // it may have been baked since the list was made
    const auto found = known();
    return found == _files.end() ? "" : *found;
}

bool Scenes::Has(std::string_view name) {
    return !Get().FileOf(name).empty();
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const std::string& file : Get().Files()) names.emplace_back(NameOf(file));
    return names;
}

int Scenes::BuildOnThisThread() {
    return buildOnThisThread;
}

bool Scenes::IsLoading() {
    return std::ranges::any_of(Get()._jobs, &Job::IsWanted);
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    Scenes& scenes = Get();
    for (const auto& job : scenes._jobs) {
        if (job->IsWanted()) job->load->_hasFailed = true;
    }
    const auto load = std::make_shared<SceneLoad>();
    const std::string file = scenes.FileOf(name);
    if (file.empty()) {
        Log::Error("there is no scene '{}'", name);
        load->_hasFailed = true;
        return load;
    }
    if (scenes._beforeBuild) scenes._beforeBuild();
    const int number = ++scenes._builds;
    scenes._jobs.emplace_back(new Job{name, number, load, std::async(std::launch::async, Build, file, number)});
    return load;
}

void Scenes::Update() {
    // By index: a waking component may ask for the next scene, which is left for the next frame.
    for (size_t i = 0, count = _jobs.size(); i < count; ++i) {
        if (_jobs[i]->IsWanted() && !_jobs[i]->IsBusy()) Advance(*_jobs[i]);
    }
    std::erase_if(_jobs, [](const auto& job) { return !job->IsWanted() && !job->IsBusy(); });
}

void Scenes::Advance(Job& job) {
    SceneLoad& load = *job.load;
    if (job.building.valid()) {
        load._hasFailed = !Guarded([&] { job.built = job.building.get(); });
        if (load._hasFailed) return;
        load._progress = SceneLoad::HELD_PROGRESS;
        if (_afterBuild) _afterBuild();
    }
    if (!load._isAllowed) return;
    // The first scene has nothing before it to show meanwhile.
    if (!_current.empty() && _isBusy && _isBusy()) {
        if (job.heldSince < 0) job.heldSince = Time::RealNow();
        if (Time::RealNow() < job.heldSince + HOLD_LIMIT) return;
    }
    load._progress = 1;
    _current = job.name;
    _currentBuild = job.number;
    _currentSince = Time::RealNow();
    Trace::Emit("scene", _current);
    World::Get().ReplaceScene(std::move(job.built));
}

void Scenes::AwaitLoads() {
    for (const auto& job : _jobs) {
        if (job->building.valid()) job->building.wait();
    }
}
