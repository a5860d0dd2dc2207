#pragma once

#include <memory>
#include <string>

/// A baked sound, held as an `Asset`. It keeps no samples: they are streamed from its file while it is heard.
class AudioClip {
public:
    /// The clip "X#key" is the file `X.key.ogg`.
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    /// The full name, such as "common/sounds#eff_btn"; no two clips share it.
    const std::string& Name() const { return _name; }
    /// What follows the "#": "eff_btn".
    std::string ShortName() const { return _name.substr(_name.find_last_of("#/") + 1); }
    /// Seconds.
    float Length() const { return _length; }
    /// Tunes are the only sounds that are baked in stereo.
    bool IsMusic() const { return _isStereo; }
    const std::string& File() const { return _file; }

private:
    std::string _name;
    std::string _file;
    float _length = 0;
    bool _isStereo = false;
};
