#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Sound as interleaved samples, full scale at 1.
struct Wave {
    static constexpr int RATE = 44100;

    int channels = 1;
    std::vector<float> samples;

    static Wave FromRaw(std::string_view floats, int channels);
    std::string_view Raw() const;

    size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return double(Frames()) / RATE; }
    /// In dBFS; minus infinity for silence.
    double Peak() const;
    /// In LUFS.
    double Loudness() const;

    void Amplify(double decibels);
    void MixDownToMono();
    /// Mixes `other` in from `seconds` on, growing as needed. Both have the same channels.
    void Add(const Wave& other, double seconds);
    /// Cuts off what is too faint to hear at both ends, and softens the cuts.
    void TrimSilence();
    /// Makes a loop of exactly `seconds`: what rings on after that is mixed onto the start.
    void FoldAt(double seconds);
    /// Makes a loop of a steady sound by fading its last moment into its first.
    void JoinEnds();

private:
    void FadeEnds(size_t inFrames, size_t outFrames);
};
