/*
 * Times a child's inactivity with a stopwatch and repeats spoken hints, using two separate
 * routines that both run on the game.
 */
#include "shell/stages/IdleHint.h"

#include "engine/core/Time.h"
#include "foundation/core/QelUtils.h"
#include "foundation/timing/StockWatchMbr.h"
#include "shell/stages/Minigame.h"

using namespace TovanUtilsQel;

namespace {

constexpr float SECONDS_BETWEEN_LINES = 8;

}  // namespace

void IdleHint::Watch(float seconds, Action onIdle) {
    _limit = seconds;
    _onIdle = std::move(onIdle);
    if (!_stockWatch) _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", _game.object);
    Restart();
}

void IdleHint::Restart() {
    if (!_stockWatch || _game.IsEnding()) return;
    // Ends the previous wait and zeroes the time, so at most one routine is waiting to call
    // `_onIdle`.
    StopWatching();
    _stockWatch->StartStockWatch();
    _watching = _game.StartRoutine(AwaitIdleness());
}

void IdleHint::StopWatching() {
    _watching.Stop();
    if (_stockWatch) _stockWatch->ResetTime();
}

void IdleHint::Speak() {
    if (IsSpeaking() || _game.IsEnding()) return;
    _voice = _game.StartRoutine(QelUtils::StartNoTouchSoundLoop(_game.soundScData, "noTouch", SECONDS_BETWEEN_LINES));
}

Routine IdleHint::AwaitIdleness() {
    // The tolerance lets a sum of frame times that falls a hair short of the limit still count.
    co_await Until([this] { return _stockWatch->m_fAcquiredTime >= _limit - Time::TOLERANCE; });
    _onIdle();
}
