/*
 * Starts the music at once, waits in game time, then speaks the line; Say does not wait.
 */
#include "shell/startup/Greeting.h"

#include "foundation/core/Extensions.h"

using namespace Tovan;

Routine Greeting::Greet() {
    if (!music.empty()) Extensions::PlaySoundBackgroundOrNull(sounds, music);
    co_await Seconds(lineDelay);
    if (!line.empty()) Extensions::PlaySoundEffect(sounds, line);
}

void Greeting::Say(const std::string& key) {
    Extensions::PlaySoundEffect(sounds, key);
}
