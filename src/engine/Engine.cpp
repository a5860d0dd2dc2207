/*
 * Builds the engine's services, runs them in a fixed order for each frame, and takes them down
 * again. A frame goes from the clock and input through messages, network and scenes to physics,
 * game updates and drawing, and ends with the clearing up. The services share state through one
 * Services object, whose member order is also the order of construction; destruction runs the
 * other way.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routines.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/input/InputSystem.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeletons.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

/// Each service may use those above it, also while it shuts down.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : content(options.contentFolders), random(options.seed), storage(options.dataDir) {}

    Content content;
    Resources resources;
    Time time;
    Random random;
    Storage storage;
    Network network;
    Platform platform;
    Graphics graphics;
    InputSystem input;
    AudioSystem audio;
    PhysicsSystem physics;
    UiSystem ui;

    Skeletons skeletons;
    Tweens tweens;
    Routines routines;
    World world;
    Scenes scenes;
};

Engine::Engine(const EngineOptions& options) : _services(std::make_unique<Services>(options)) {
    // The first frames of a scene would otherwise upload the rest of its pictures all at once.
    _services->scenes.HoldActivationWhile(&PageStreamer::IsUploading);
    // What the scene that is left no longer shows would otherwise share memory with the pages of the next.
    _services->scenes.AroundEachBuild(&PageStreamer::NoteUnseen, &PageStreamer::ReleaseUnseen);
}

Engine::~Engine() {
    // Loads end first and the world is emptied next, while all the services that its objects may
    // use still stand. Only then are the services themselves destroyed.
    _services->scenes.AwaitLoads();
    _services->world.Clear();
    RunState::ResetAll();
    _services.reset();
    Assets::Forget();
}

void Engine::Frame(double realSeconds) {
    Services& s = *_services;
    // The clock goes first, because the fixed steps and the real time given to the audio below
    // come from it.
    s.time.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.platform.DeliverMessages();
    s.network.Poll();
    s.scenes.Update();

    s.world.StartComponents();

    // A frame may hold no fixed step or several, depending on the time that has passed.
    // Interpolate follows once, after the last of them.
    while (s.time.NextFixedStep()) {
        s.physics.BeginStep();
        s.world.FixedUpdate();
        s.physics.Step();
    }
    s.physics.Interpolate();

    s.ui.Dispatch();
    s.physics.DispatchPointer();
    s.world.Update();
    s.routines.Update();
    s.tweens.Update();
    s.skeletons.Update();
    // Runs after routines, tweens and skeletons, so late updates see what those have moved in this
    // frame.
    s.world.LateUpdate();

    Graphics::Draw();
    s.routines.EndFrame();
    // Comes after drawing and the routines' end of frame, so neither meets an object that is
    // already gone.
    s.world.DestroyDoomed();
    s.audio.Update(Time::RealDelta());
    s.storage.EndFrame();
}

void Engine::BetweenFrames() {
    Graphics::BetweenFrames();
}

void Engine::SetInBackground(bool isInBackground) {
    // The exchange stores the new state and yields the old one, so a repeated report changes
    // nothing.
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) return;
    // Touches still held when the app leaves are cancelled, as their release may never arrive.
    if (isInBackground) _services->input.Push(InputEvent::CancelAll());
    _services->audio.SetSuspended(isInBackground);
    _services->world.ReportPause(isInBackground);
    _services->storage.GetPreferences().Save();
}

void Engine::AwaitBackgroundWork() {
    _services->network.WaitForTransfers();
    _services->scenes.AwaitLoads();
    _services->storage.AwaitWrites();
    BackgroundWork::AwaitAll();
}
