#pragma once

#include "engine/scene/Component.h"
#include "foundation/sound/SoundScData.h"

/// Starts a scene's music, and a friend's spoken line in the present language a moment later.
class Greeting : public Component {
public:
    Asset<SoundScData> sounds;
    /// Keys of `sounds`; an empty one plays nothing.
    std::string music;
    std::string line;
    /// In seconds after the scene's start.
    float lineDelay = 0.5f;

    /// Another line of `sounds`, at once.
    void Say(const std::string& key);

private:
    void Start() override { StartRoutine(Greet()); }
    Routine Greet();

    COMPONENT(Greeting, sounds, music, line, lineDelay, Say)
};
