#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/graphics/Bitmap.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/World.h"
#include "playtest/harness/Finger.h"

class Window;

/// The run cannot reach its goal; the message says why.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TraceLine {
    /// "SECONDS KIND DETAIL"
    std::string Text() const;

    double seconds = 0;
    std::string kind;
    std::string detail;
};

/// The real engine on a simulated clock, with a finger on its screen. Loads and transfers finish between two frames,
/// so the same seed and touches give the same run. Nothing is drawn until a picture is asked for.
class Playtest {
public:
    /// In simulated seconds.
    static constexpr double WAIT_LIMIT = 300;

    Playtest();
    ~Playtest();

    /// Ends the run, if there is one, and begins another as a new process would. The trace goes on.
    void Start(const EngineOptions& options);
    void Stop();
    uint64_t Seed() const { return _seed; }

    /// Loads the scene of that name and runs its first frame.
    void OpenScene(const std::string& name);

    void Step(int frames = 1);
    /// One frame that comes so many real seconds after the last, as when the device stalls.
    void Stall(double seconds);
    /// Steps frames for so many real seconds.
    void Wait(double seconds) { Step(FramesIn(seconds)); }
    int FramesIn(double seconds) const;
    /// Steps frames until the condition holds; false if it still does not after `limit` seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limit = WAIT_LIMIT);
    /// The same for a trace line that holds `text` and comes after the line that the last such wait found.
    [[nodiscard]] bool WaitForTrace(std::string_view text, double limit = WAIT_LIMIT);

    /// In screen units.
    void Tap(Vec2 at) { finger.Tap(at); }
    /// Taps where the object is, whatever may lie over it. Fails unless it is active and on the screen.
    void Tap(Ref<SceneObject> target);
    void PressBack();
    /// Presses a key and lets it go, a frame each.
    void PressKey(Key key);
    /// One letter a frame, as a keyboard types while text input is on; nothing checks that it is.
    void TypeText(std::u32string_view letters);
    /// Sends the app to the background and brings it back so many seconds later.
    void VisitBackground(double seconds);

    /// Where a person would touch the object, in the world: the middle of its collider or rectangle, or its position.
    static Vec2 MiddleOf(Ref<SceneObject> object);
    static Vec2 ToScreen(Vec2 world);

    /// Opens a window without a display, which lasts until the playtest ends. `Picture` does so when there is none.
    void OpenWindow(int width, int height);
    /// Ends the run, which cannot outlast the window, and closes the window.
    void CloseWindow();
    /// Draws the game as it is now. That changes nothing in the run.
    Bitmap Picture();
    /// Saves the picture as a PNG file, making its folder if need be.
    void Shot(const std::string& file);

    /// The details of the trace lines of one kind so far, such as "sound" or "warning".
    std::vector<std::string> Traced(std::string_view kind) const;
    /// How many of those hold `text`.
    int CountTraced(std::string_view kind, std::string_view text) const;
    /// The errors logged so far, which leave the trace.
    std::vector<std::string> TakeErrors();

    double framesPerSecond = 60;
    /// The device's language from the next `Start` on.
    std::string systemLanguage = "English";
    Finger finger{*this, 0};
    std::vector<TraceLine> trace;
    /// Raised when a new engine is ready for its first scene.
    Event<> onStart;
    /// Raised between frames.
    Event<> afterFrame;
    /// When set, each frame waits for the graphics card and then, before `afterFrame`, reports the wall-clock seconds
    /// that the engine took for updates and the submission of drawing, and for the whole frame; for benchmarks.
    std::function<void(double submitted, double whole)> measure;
    /// Raised for each new line of the trace.
    Event<TraceLine> onTrace;
    std::unique_ptr<Engine> engine;

private:
    void RunFrame(double seconds);
    void Record(std::string_view kind, std::string_view detail);

    std::unique_ptr<Window> _window;
    uint64_t _seed = 0;
    /// A copy of the real clock for the trace, which the loader thread writes to as well.
    double _seconds = 0;
    mutable std::recursive_mutex _traceMutex;
    size_t _linesPassed = 0;
};
