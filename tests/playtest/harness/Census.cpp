#include "playtest/harness/Census.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/graphics/Texture.h"
#include "engine/tween/Tweens.h"

Census Census::Take() {
    return {.objects = Object::LiveCount(),
            .tweens = Tweens::Count(),
            .routines = Routines::Count(),
            .sounds = AudioSystem::LiveSoundCount(),
            .textures = Texture::LiveCount()};
}

Census Census::Peak(const Census& other) const {
    return {.objects = std::max(objects, other.objects),
            .tweens = std::max(tweens, other.tweens),
            .routines = std::max(routines, other.routines),
            .sounds = std::max(sounds, other.sounds),
            .textures = std::max(textures, other.textures)};
}

bool Census::Covers(const Census& other) const {
    return Peak(other) == *this;
}

std::string Census::Text() const {
    return fmt::format("objects {}, tweens {}, routines {}, sounds {}, textures {}", objects, tweens, routines, sounds,
                       textures);
}
