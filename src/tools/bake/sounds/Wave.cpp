/*
 * Does the arithmetic on clips of interleaved float samples. Positions are worked out in whole
 * frames and then multiplied by the channel count, so that the channels keep their places.
 * Trimming and joining share one linear fade, and a loop is made by adding what lies past its end
 * back onto its start.
 */
#include "tools/bake/sounds/Wave.h"

#include <algorithm>
#include <cmath>

#include <ebur128.h>

namespace {

/// What lies this many decibels below the peak counts as silence.
constexpr double SILENCE_BELOW_PEAK = 42;
constexpr double LEAD_SECONDS = 0.01;
constexpr double TAIL_SECONDS = 0.04;
/// Just long enough to take the click off a sound that starts or stops dead.
constexpr double FADE_IN_SECONDS = 0.001;
constexpr double FADE_OUT_SECONDS = 0.01;
constexpr double JOIN_SECONDS = 0.03;

size_t FramesIn(double seconds) {
    return std::lround(seconds * Wave::RATE);
}

// 20 dB stand for a factor of ten in amplitude, so -20 gives 0.1; minus infinity gives 0.
float Factor(double decibels) {
    return float(std::pow(10, decibels / 20));
}

}  // namespace

Wave Wave::FromRaw(std::string_view floats, int channels) {
    Wave wave{channels, std::vector<float>(floats.size() / sizeof(float))};
    // Copied as bytes, since the view need not be aligned for floats; a remainder shorter than one
    // float is dropped.
    std::copy_n(floats.data(), wave.Raw().size(), reinterpret_cast<char*>(wave.samples.data()));
    return wave;
}

// The view points into `samples`, so it is void once they are resized or destroyed.
std::string_view Wave::Raw() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

// The clip goes in until a second is full: 0.3 s is 13230 frames, so four passes make 52920.
double Wave::Loudness() const {
    ebur128_state* meter = ebur128_init(channels, RATE, EBUR128_MODE_I);
    // The meter needs 0.4 s to give any reading, so it hears a short word several times over.
    for (size_t heard = 0; heard < RATE && !samples.empty(); heard += Frames()) {
        ebur128_add_frames_float(meter, samples.data(), Frames());
    }
    double loudness = 0;
    ebur128_loudness_global(meter, &loudness);
    ebur128_destroy(&meter);
    return loudness;
}

void Wave::Amplify(double decibels) {
    const float factor = Factor(decibels);
    for (float& sample : samples) sample *= factor;
}

void Wave::MixDownToMono() {
    std::vector<float> mono(Frames());
    for (size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i] / float(channels);
    *this = {1, std::move(mono)};
}

void Wave::Add(const Wave& other, double seconds) {
    const size_t start = FramesIn(std::max(seconds, 0.0)) * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

// A silent clip has a floor of 0, which its samples all reach, so nothing is cut. Otherwise half a
// second of silence in front, 22050 frames, loses 21609 and keeps 441.
void Wave::TrimSilence() {
    const auto isHeard = [floor = Factor(Peak() - SILENCE_BELOW_PEAK)](float sample) {
        return std::abs(sample) >= floor;
    };
    const size_t lead = (std::ranges::find_if(samples, isHeard) - samples.begin()) / channels;
    const size_t tail = (std::find_if(samples.rbegin(), samples.rend(), isHeard) - samples.rbegin()) / channels;
    samples.resize(samples.size() - (tail - std::min(tail, FramesIn(TAIL_SECONDS))) * channels);
    samples.erase(samples.begin(), samples.begin() + (lead - std::min(lead, FramesIn(LEAD_SECONDS))) * channels);
    FadeEnds(FramesIn(FADE_IN_SECONDS), FramesIn(FADE_OUT_SECONDS));
}

void Wave::FoldAt(double seconds) {
    // At least one frame, so that the remainder below has a divisor.
    std::vector<float> loop(std::max<size_t>(FramesIn(seconds), 1) * channels);
    for (size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    samples = std::move(loop);
}

// In the overlap, frame i has i / overlap of the start and the rest of the end, so a steady level
// stays steady. One second shrinks to 44100 - 1323 = 42777 frames.
void Wave::JoinEnds() {
    const size_t overlap = std::min(FramesIn(JOIN_SECONDS), Frames() / 2);
    FadeEnds(overlap, overlap);
    FoldAt(double(Frames() - overlap) / RATE);
}

// The first frame falls to 0, the last to 1 / outFrames. A length of 0 leaves its end as it is,
// without a division.
void Wave::FadeEnds(size_t inFrames, size_t outFrames) {
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t fromStart = i / channels, toEnd = Frames() - fromStart;
        if (fromStart < inFrames) samples[i] *= float(fromStart) / float(inFrames);
        if (toEnd < outFrames) samples[i] *= float(toEnd) / float(outFrames);
    }
}
