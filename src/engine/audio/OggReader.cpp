/*
 * Wraps vorbisfile: the constructor opens and checks the file, and `Read` turns its float channels
 * into 16-bit stereo frames.
 */
#include "engine/audio/OggReader.h"

#include <algorithm>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

void OggReader::Closer::operator()(OggVorbis_File* file) const {
    // Also runs when the constructor throws, as `_file` is complete by then; the zeroed struct
    // makes clearing an unopened file harmless.
    ov_clear(file);
    delete file;
}

OggReader::OggReader(const std::string& file) : _file(new OggVorbis_File{}) {
    if (ov_fopen(file.c_str(), _file.get()) != 0) throw std::runtime_error(file + " is missing or not Ogg Vorbis");
    const vorbis_info& info = *ov_info(_file.get(), -1);
    _sampleRate = int(info.rate);
    _channels = info.channels;
    _frameCount = ov_pcm_total(_file.get(), -1);
    // Chained streams are refused because rate and channel count, read once here, could change
    // between them.
    if (_channels > 2 || _frameCount <= 0 || ov_streams(_file.get()) != 1) {
        throw std::runtime_error(file + " is not one mono or stereo sound");
    }
}

void OggReader::Seek(std::int64_t frame) {
    ov_pcm_seek(_file.get(), std::clamp<std::int64_t>(frame, 0, _frameCount));
}

std::size_t OggReader::Read(std::span<StereoFrame> frames) {
    std::size_t written = 0;
    while (written < frames.size()) {
        float** channels = nullptr;
        // One call may return fewer frames than asked, hence the loop; an error ends it just as
        // the end of the file does.
        const long count = ov_read_float(_file.get(), &channels, int(frames.size() - written), nullptr);
        if (count <= 0) break;
        for (long i = 0; i < count; ++i) {
            // For mono the second index is 0 too, so both sides get the same level.
            frames[written++] = StereoFrame::From(channels[0][i], channels[_channels - 1][i]);
        }
    }
    return written;
}
