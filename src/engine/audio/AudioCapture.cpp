/*
 * Pulls sound from a loopback device in step with the game's time, keeps it as stereo frames, and
 * writes them out as 16-bit PCM.
 */
#include "engine/audio/AudioCapture.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace {

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    // Lowest byte first: 36 in 4 bytes is 24 00 00 00 in hex. Of a negative sample the low two
    // bytes are kept, so -2 gives FE FF.
    for (int i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i)));
}

}  // namespace

void AudioCapture::Record(AudioDevice& device, double seconds) {
    _seconds += seconds;
    // The total is rounded, not each slice, so errors do not add up. Slices worth 0.4 frames total
    // 0.4, 0.8 and 1.2, which adds 0, 1 and 0 frames.
    const std::size_t count = std::llround(_seconds * AudioDevice::LOOPBACK_SAMPLE_RATE) - _frames.size();
    if (count == 0) return;
    std::vector<float> samples(2 * count);
    device.Render(samples);
    for (std::size_t i = 0; i < count; ++i) _frames.push_back(StereoFrame::From(samples[2 * i], samples[2 * i + 1]));
}

std::string AudioCapture::ToWav() const {
    constexpr int PCM = 1, CHANNELS = 2, BITS = 16, FORMAT_SIZE = 16, HEADER_REST = 36;
    const std::size_t dataSize = _frames.size() * sizeof(StereoFrame);

    std::string wav = "RIFF";
    AppendLittleEndian(wav, HEADER_REST + dataSize, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, FORMAT_SIZE, 4);
    AppendLittleEndian(wav, PCM, 2);
    AppendLittleEndian(wav, CHANNELS, 2);
    AppendLittleEndian(wav, AudioDevice::LOOPBACK_SAMPLE_RATE, 4);
    AppendLittleEndian(wav, AudioDevice::LOOPBACK_SAMPLE_RATE * sizeof(StereoFrame), 4);
    AppendLittleEndian(wav, sizeof(StereoFrame), 2);
    AppendLittleEndian(wav, BITS, 2);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);
    for (const StereoFrame& frame : _frames) {
        AppendLittleEndian(wav, frame.left, 2);
        AppendLittleEndian(wav, frame.right, 2);
    }
    return wav;
}
