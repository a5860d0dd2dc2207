/*
 * Turns a clip's name into its file's path and opens the file just long enough to learn its length
 * and channels; a reader's runtime_error leaves as ContentError.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/OggReader.h"
#include "engine/core/Content.h"

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    std::string path = name + ".ogg";
    std::ranges::replace(path, '#', '.');
    if (!Content::Exists(path)) throw ContentError("there is no sound clip " + name);

    auto clip = std::make_shared<AudioClip>();
    clip->_name = name;
    clip->_file = Content::FullPath(path);
    try {
        const OggReader reader(clip->_file);
        // Both are converted first, so that 22050 frames at 44100 give 0.5.
        clip->_length = float(reader.FrameCount()) / float(reader.SampleRate());
        clip->_isStereo = reader.Channels() == 2;
    } catch (const std::runtime_error& error) {
        throw ContentError(error.what());
    }
    return clip;
}
