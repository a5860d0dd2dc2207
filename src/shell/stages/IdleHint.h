#pragma once

#include "engine/scene/Component.h"

class Minigame;
namespace TovanQel {
class StockWatchMbr;
}

/// Helps a child who has stopped touching. Its two halves are independent, since games differ in which touch
/// restarts the watch and which silences the voice. Both do nothing once the game is ending.
class IdleHint {
public:
    explicit IdleHint(Minigame& game) : _game(game) {}

    /// Counts anew from zero, in game time, and calls `onIdle` once when `seconds` have passed.
    void Watch(float seconds, Action onIdle);
    /// Counts anew with the values of the last `Watch`; nothing before the first.
    void Restart();
    void StopWatching();

    /// Says a line of the game's "noTouch" key at once and then every 8 s. It goes on undisturbed if it is
    /// speaking already, so there is never a second voice.
    void Speak();
    void StopSpeaking() { _voice.Stop(); }
    bool IsSpeaking() const { return _voice.IsRunning(); }

private:
    Routine AwaitIdleness();

    Minigame& _game;
    Ref<TovanQel::StockWatchMbr> _stockWatch;
    float _limit = 0;
    Action _onIdle;
    RoutineHandle _watching;
    RoutineHandle _voice;
};
