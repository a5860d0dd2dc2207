#include "engine/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routines.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

/// Each service may use those above it, also while it shuts down.
struct Engine::Services {
    explicit Services(const EngineOptions& options) : content(options.contentFolders), random(options.seed) {}

    Content content;
    Resources resources;
    Time time;
    Random random;

    Routines routines;
    World world;
    Scenes scenes;
};

Engine::Engine(const EngineOptions& options) : _services(std::make_unique<Services>(options)) {}

Engine::~Engine() {
    _services->scenes.AwaitLoads();
    _services->world.Clear();
    RunState::ResetAll();
    _services.reset();
    Assets::Forget();
}

void Engine::Frame(double realSeconds) {
    Services& s = *_services;
    s.time.BeginFrame(realSeconds);
    s.scenes.Update();

    s.world.StartComponents();

    while (s.time.NextFixedStep()) {
        s.world.FixedUpdate();
    }

    s.world.Update();
    s.routines.Update();
    s.world.LateUpdate();

    s.routines.EndFrame();
    s.world.DestroyDoomed();
}

void Engine::SetInBackground(bool isInBackground) {
    _services->world.ReportPause(isInBackground);
}

void Engine::AwaitBackgroundWork() {
    _services->scenes.AwaitLoads();
}
