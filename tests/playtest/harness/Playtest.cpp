/*
 * Drives an engine one simulated frame at a time, feeds it input and keeps a trace of what it
 * reports. `Step`, `Stall` and all that waits end in `RunFrame`, which settles background loads
 * before the frame and disk writes after it. The engine's trace calls come back through `Record`,
 * which stamps and stores each line for the methods that search or count them. `Start` has to come
 * before anything that runs a frame, since it creates the engine.
 */
#include "playtest/harness/Playtest.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "engine/ui/RectTransform.h"

// 1.5 s, "scene" and "Menu" give "1.50 scene Menu"; an empty detail leaves no blank at the end.
std::string TraceLine::Text() const {
    std::string text = fmt::format("{:.2f} {}", seconds, kind);
    if (!detail.empty()) text += ' ' + detail;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

Playtest::Playtest() {
    // Warnings and errors are in the trace.
    Log::SetLevel(LogLevel::Off);
    // The listener belongs to the playtest and not to one engine, so lines that come while an
    // engine is being built are recorded too.
    Trace::SetListener([this](std::string_view kind, std::string_view detail) { Record(kind, detail); });
}

Playtest::~Playtest() {
    // The engine goes while the listener is still set, so its last lines are recorded. The
    // listener goes next, since it holds `this`.
    Stop();
    Trace::SetListener(nullptr);
}

void Playtest::Start(const EngineOptions& options) {
    // The old engine must be gone before the new one is built; assigning over it would have both
    // alive for a while.
    Stop();
    _seed = options.seed;
    // Lines traced while the engine starts then carry 0, not the time at which the last run ended.
    _seconds = 0;
    engine = std::make_unique<Engine>(options);
    auto device = std::make_unique<SimulatedDevice>();
    device->language = systemLanguage;
    Platform::Get().SetDevice(std::move(device));
    // `OpenWindow` does the same for an engine that already runs, so the order of the two calls
    // does not matter.
    if (_window) Graphics::SetDrawing(false);
    onStart();
}

void Playtest::Stop() {
    // The finger is lifted while there is still an engine. Without one, `Stop` does nothing, so it
    // may be called twice.
    if (engine) finger.Lift();
    engine.reset();
}

void Playtest::OpenScene(const std::string& name) {
    Scenes::Load(name);
    Step();
}

void Playtest::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(1 / framesPerSecond);
}

void Playtest::Stall(double seconds) {
    RunFrame(seconds);
}

int Playtest::FramesIn(double seconds) const {
    // Rounds to the nearest frame: at 60 frames per second 0.1 s is 6 frames, but 0.005 s is none.
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and once more after the last. One that
    // already holds costs no frame; a limit of 1 s at 60 frames per second allows 60 frames and 61
    // tests.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

bool Playtest::WaitForTrace(std::string_view text, double limit) {
    size_t next = std::min(_linesPassed, trace.size());
    // `next` keeps its place between calls, so each frame looks only at lines that are new since
    // the last. It also moves past the line that matches, so waiting for the same text again needs
    // another line.
    const auto hasCome = [&] {
        const std::lock_guard lock(_traceMutex);
        while (next < trace.size()) {
            if (trace[next++].Text().find(text) != std::string::npos) return true;
        }
        return false;
    };
    if (!WaitUntil(hasCome, limit)) return false;
    // Only success moves the mark. After a timeout, the same lines can still be searched for
    // another text.
    _linesPassed = next;
    return true;
}

void Playtest::Tap(Ref<SceneObject> target) {
    if (!target) throw PlaytestFailure("there is no such object to tap");
    const Vec2 at = ToScreen(MiddleOf(target));
    if (!target->IsActive() || !Rect{Vec2(0), Screen::Size()}.Contains(at)) {
        throw PlaytestFailure(fmt::format("cannot tap '{}': it is not on the screen", target->Path()));
    }
    Tap(at);
}

void Playtest::PressBack() {
    PressKey(Key::Escape);
}

void Playtest::PressKey(Key key) {
    for (const InputEvent& event : {InputEvent::KeyDown(key), InputEvent::KeyUp(key)}) InputSystem::Get().Push(event);
    Step(2);
}

void Playtest::TypeText(std::u32string_view letters) {
    for (const char32_t letter : letters) {
        InputSystem::Get().Push(InputEvent::Text(letter));
        Step();
    }
}

void Playtest::VisitBackground(double seconds) {
    engine->SetInBackground(true);
    finger.Lift();
    // No frame runs while the app is away: the clock jumps in one go, and the `Step` below is the
    // first frame after the return.
    Time::Get().Skip(seconds);
    engine->SetInBackground(false);
    Step();
}

Vec2 Playtest::MiddleOf(Ref<SceneObject> object) {
    // A collider that is off does not count, and the rectangle gets its turn. Collider bounds are
    // in the world already, while the rectangle's centre is local and has to be transformed.
    if (const auto collider = object->GetComponent<Collider>(); collider && collider->IsActiveAndEnabled()) {
        return collider->Bounds().Center();
    }
    if (const auto rectangle = object->GetComponent<RectTransform>()) {
        return object->TransformPoint(rectangle->LocalRect().Center());
    }
    return object->Position();
}

Vec2 Playtest::ToScreen(Vec2 world) {
    return Camera::MainView().WorldToScreen(world);
}

void Playtest::OpenWindow(int width, int height) {
    _window = std::make_unique<Window>(WindowOptions{.width = width, .height = height, .headless = true});
    if (engine) Graphics::SetDrawing(false);
}

void Playtest::CloseWindow() {
    Stop();
    _window.reset();
}

Bitmap Playtest::Picture() {
    if (!Window::Current()) OpenWindow(WindowOptions().width, WindowOptions().height);
    return Graphics::Capture();
}

void Playtest::Shot(const std::string& file) {
    // A bare name such as "a.png" has an empty parent path; made absolute, it names the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Pictures::SavePng(Picture(), file);
}

std::vector<std::string> Playtest::Traced(std::string_view kind) const {
    const std::lock_guard lock(_traceMutex);
    std::vector<std::string> details;
    for (const TraceLine& line : trace) {
        if (line.kind == kind) details.push_back(line.detail);
    }
    return details;
}

int Playtest::CountTraced(std::string_view kind, std::string_view text) const {
    const std::vector<std::string> details = Traced(kind);
    // An empty `text` is found in every detail, so it counts all lines of the kind.
    return int(std::ranges::count_if(
        details, [text](const std::string& detail) { return detail.find(text) != std::string::npos; }));
}

std::vector<std::string> Playtest::TakeErrors() {
    const std::vector<std::string> errors = Traced("error");
    const std::lock_guard lock(_traceMutex);
    std::erase_if(trace, [](const TraceLine& line) { return line.kind == "error"; });
    return errors;
}

void Playtest::RunFrame(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };

    // Otherwise the speed of the machine would decide in which frame a load is first seen.
    engine->AwaitBackgroundWork();
    // Set ahead of the frame to the time that the frame will have, so lines traced within it carry
    // its own time and not that of the frame before.
    _seconds = Time::RealNow() + seconds;
    const Clock::time_point start = Clock::now();
    engine->Frame(seconds);
    const double submitted = since(start);
    // As the main loop does once it has shown the frame. It delays the next frame, so it counts as this one's.
    engine->BetweenFrames();
    // Waiting for the graphics card is paid for only when someone measures. The wait for the disk
    // below lies outside both figures.
    if (measure) {
        Graphics::Finish();
        measure(submitted, since(start));
    }
    // The disk takes what the frame saved in the time before the next, so that a test can read it.
    Storage::Get().AwaitWrites();
    // Stays last, because a listener may leave by an exception, as `Solver` does to end a turn;
    // the frame is complete by then.
    afterFrame();
}

void Playtest::Record(std::string_view kind, std::string_view detail) {
    // Held while the listeners run, so they take lines one at a time, on the thread that traced
    // them. The mutex is recursive, which lets a listener read the trace or add to it. `line` is a
    // copy of its own, since such an addition may move the elements of `trace`.
    const std::lock_guard lock(_traceMutex);
    const TraceLine line{_seconds, std::string(kind), std::string(detail)};
    trace.push_back(line);
    onTrace(line);
}
