#pragma once

#include "engine/scene/Component.h"

/// A sound's state stands in its object's name, around its id, where any listing of the scene shows it:
/// "12", "12[button]", "[pause][delay]12".
class SoundTag {
public:
    /// Pausing and muting all effects leave it alone.
    static const SoundTag BUTTON;
    /// Music played as an effect: it starts muted by `isBackMute` in place of `isMute`.
    static const SoundTag BGM;
    /// Waits to start.
    static const SoundTag DELAY;
    static const SoundTag PAUSE;

    bool IsOn(Ref<SceneObject> sound) const { return sound->Name().find(text) != std::string::npos; }
    void Prefix(Ref<SceneObject> sound) const { sound->SetName(text + sound->Name()); }
    void Append(Ref<SceneObject> sound) const { sound->SetName(sound->Name() + text); }
    void RemoveFrom(Ref<SceneObject> sound) const { sound->SetName(Without(sound->Name())); }

    /// The name with one such tag fewer, if it has any.
    std::string Without(std::string name) const {
        const size_t at = name.find(text);
        if (at != std::string::npos) name.erase(at, std::string_view(text).size());
        return name;
    }

    const char* text;
};

inline constexpr SoundTag SoundTag::BUTTON{"[button]"};
inline constexpr SoundTag SoundTag::BGM{"[BGM]"};
inline constexpr SoundTag SoundTag::DELAY{"[delay]"};
inline constexpr SoundTag SoundTag::PAUSE{"[pause]"};
