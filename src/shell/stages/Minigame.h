#pragma once

#include "foundation/sound/SoundScData.h"
#include "shell/stages/IdleHint.h"

struct UserInputEventData;

/// The base of every minigame. It sits on the stage's own object, which is authored inactive: play begins when the
/// island's manager activates it, as it starts to slide in. It keeps running while it slides out and is then
/// destroyed, so all that it makes must hang under its object.
///
///     void Feeding::Eat() {
///         idleHint.StopSpeaking();
///         idleHint.Watch(IDLE_SECONDS, {this, &Feeding::Beg});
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

    bool _isEnding = false;
    bool _isCleared = false;

    RECORD(Minigame, onClear, soundScData)
};
