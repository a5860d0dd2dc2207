#pragma once

#include <optional>

#include "foundation/sound/SoundScData.h"
#include "shell/stages/IdleHint.h"

struct UserInputEventData;

/// The base of every minigame. It sits on the stage's own object, which is authored inactive: play begins when the
/// island's manager activates it, as it starts to slide in. It keeps running while it slides out and is then
/// destroyed, so all that it makes must hang under its object.
///
/// A game begins with `Open`, which states its music, its controls, its lines and its idle watch by key and time,
/// and says what a child who has stopped touching gets in `ShowIdleHint`:
///
///     void Feeding::Start() {
///         Open({.controls = {gauge->object}, .controlsAt = 1,
///               .steps = {{1, {this, &Feeding::BeginPlay}}},
///               .lines = {{"narr_enter", 2}},
///               .idle = {{.at = 1, .seconds = 10}}});
///     }
///     void Feeding::ShowIdleHint() { carno->PlaySad(); idleHint.Speak(); }
///     void Feeding::Eat() {
///         idleHint.StopSpeaking();
///         idleHint.Restart();
///         if (++_eaten >= goal) StartEnding(Celebrate());
///     }
///     Routine Feeding::Celebrate() {
///         lockImg->Lock();
///         FadeOutUi(gauge->object);
///         co_await Seconds(4);
///         Clear();
///     }
class Minigame : public Component {
public:
    /// Raised once, by `Clear`. The island's manager listens.
    Event<> onClear;
    Asset<SoundScData> soundScData;

    /// The manager calls it when the stage has arrived, for a game that does not begin while it slides in.
    virtual void SceneStart() {}
    /// The manager calls it before the stage slides out, to take down what must not slide along.
    virtual void UnInitScene() {}

    /// Raises `onClear`, the first time only.
    void Clear();
    /// The goal is reached: the ending runs or is over.
    bool IsEnding() const { return _isEnding; }
    bool IsCleared() const { return _isCleared; }

protected:
    /// A game's own step of its opening.
    struct Step {
        /// Seconds of game time from the start.
        float at;
        Action action;
    };
    /// A line of the opening, said at a time of its own or after the one before it.
    struct Line {
        std::string key;
        /// Seconds of game time from the start; ignored when `afterPrevious` is given.
        float at = 0;
        /// Seconds of real time between the end of the line before and this one, when it follows it.
        std::optional<float> afterPrevious;
    };
    struct IdleWatch {
        /// Seconds of game time from the start at which the watch begins.
        float at;
        /// Seconds without a relevant touch before `ShowIdleHint`.
        float seconds;
    };
    /// What a game does as it begins, in the order of the times. At one time the controls fade in first, then the
    /// game's steps run in their order, then the watch begins and then a line is said.
    struct Opening {
        /// The key of the looping music in `soundScData`, started at once.
        std::string music = "bgm";
        /// The gauge and the buttons, activated and faded in together at `controlsAt`.
        std::vector<Ref<SceneObject>> controls;
        float controlsAt = 1;
        float controlsFadeSeconds = 1;
        std::vector<Step> steps;
        std::vector<Line> lines;
        /// Once the last line has been said to its end.
        Action onNarrated;
        /// None for a game that stops for the child of itself, and says so in `ShowIdleHint`.
        std::optional<IdleWatch> idle;
    };

    /// Starts the music and the opening's routine; called from the game's `Start`.
    void Open(Opening opening);
    /// Called once each time the idle watch of the opening runs out. A game shows the gesture that works, beside
    /// what it points at, and says `idleHint.Speak()`; its next relevant touch ends the hint and restarts the watch.
    virtual void ShowIdleHint() = 0;

    /// Ends the idle hint for good and starts `ending`, which finishes with `Clear`. Later calls do nothing.
    void StartEnding(Routine ending);

    /// Activates a gauge or a button and fades all its parts from nothing to opaque.
    static void FadeInUi(Ref<SceneObject> ui, float seconds = 1);
    /// Fades it away, also from the middle of `FadeInUi`, and then deactivates it.
    static void FadeOutUi(Ref<SceneObject> ui, float seconds = 1);
    /// Answers a touch that met nothing but the background, with a ring and a tick, so that no touch goes unheard:
    /// `bg->onPressed.Listen(this, &Game::ShowTapMark)`.
    void ShowTapMark(const UserInputEventData& touch);

    IdleHint idleHint{*this};

private:
    void StopPlaying();
    Routine RunOpening(Opening opening);
    Routine Narrate(std::vector<Line> lines, Action onNarrated);

    bool _isEnding = false;
    bool _isCleared = false;

    RECORD(Minigame, onClear, soundScData)
};
