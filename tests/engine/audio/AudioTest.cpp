/*
 * Plays tones made by sox and measures what the mixer puts out, by loudness, pitch and leaps
 * between samples. Source writes an ogg file into the content folder and gives it to a new
 * AudioSource; Listen then measures the newest stretch of the capture. StartCapture must come
 * before Listen, which reads only captured frames. Other checks use the trace of started sounds
 * and the count of live ones.
 */
#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

constexpr double RATE = 44100;

/// What the left speaker played over a stretch of time.
struct Heard {
    // A share of full scale: a sample of 32767 counts as 1.
    double peak = 0;
    double hertz = 0;
    /// The largest difference of two neighbouring samples; a gap or a bad seam shows as a leap.
    double largestLeap = 0;
};

class AudioTest : public EngineTest {
protected:
    /// `effects` is a recipe for sox.
    Ref<AudioSource> Source(const std::string& key, const std::string& effects, int channels = 1) {
        // The file "test.tone.ogg" is the clip "test#tone", so each key in a test needs a name of
        // its own.
        const std::string file = contentFolder.Path() + "/test." + key + ".ogg";
        EXPECT_EQ(std::system(fmt::format("sox -R -n -r 44100 -c {} -C 8 '{}' {}", channels, file, effects).c_str()),
                  0);
        const Ref<AudioSource> source = Spawn<AudioSource>();
        source->clip = Assets::Load<AudioClip>("test#" + key);
        return source;
    }

    /// Lets a change settle for a frame and then listens.
    Heard Listen(double seconds) {
        Step();
        // Earlier frames stay in the capture, so the stretch begins at its present end.
        const size_t start = AudioSystem::Get().Capture().Frames().size();
        Wait(seconds);
        const auto frames = AudioSystem::Get().Capture().Frames().subspan(start);
        Heard heard;
        // Starts at 1 because each sample is compared with the one before it; an empty stretch
        // leaves all three values at 0.
        for (size_t i = 1; i < frames.size(); ++i) {
            heard.peak = std::max(heard.peak, std::abs(frames[i].left) / 32767.0);
            heard.largestLeap = std::max(heard.largestLeap, std::abs(frames[i].left - frames[i - 1].left) / 32767.0);
            // Counts upward zero crossings, one for each wave. Half a second has 22050 frames, so
            // each crossing adds 2 Hz, and the 200 waves of a 400 Hz tone add up to 400.
            if (frames[i - 1].left < 0 && frames[i].left >= 0) heard.hertz += RATE / frames.size();
        }
        return heard;
    }
};

TEST_F(AudioTest, TheMixFollowsVolumeMutePitchAndOtherSources) {
    AudioSystem::Get().StartCapture();
    const Ref<AudioSource> tone = Source("tone", "synth 5 sine 400 vol 0.4");
    tone->Play();
    Heard heard = Listen(0.5);
    EXPECT_NEAR(heard.peak, 0.4, 0.02);
    EXPECT_NEAR(heard.hertz, 400, 5);

    tone->volume = 0.5f;
    tone->pitch = 2;
    heard = Listen(0.5);
    // Half the volume turns 0.4 into 0.2, and a pitch of 2 turns 400 Hz into 800.
    EXPECT_NEAR(heard.peak, 0.2, 0.02);
    EXPECT_NEAR(heard.hertz, 800, 5);

    const Ref<AudioSource> other = Source("other", "synth 5 sine 170 vol 0.3");
    other->Play();
    // The peaks of both tones add up: 0.2 + 0.3. The tolerance is wider because they need not meet
    // exactly within the stretch.
    EXPECT_NEAR(Listen(0.5).peak, 0.5, 0.03);
    tone->mute = true;
    EXPECT_NEAR(Listen(0.5).hertz, 170, 5);
    other->object->Destroy();
    Step();
    EXPECT_EQ(Listen(0.2).peak, 0);
    // The muted tone still counts as live; only the destroyed source has gone.
    EXPECT_EQ(AudioSystem::LiveSoundCount(), 1);
}

TEST_F(AudioTest, PausesSeeksAndTheBackgroundKeepThePlaceInTheClip) {
    AudioSystem::Get().StartCapture();
    const Ref<AudioSource> steps = Source("steps", "synth 1 sine 200 vol 0.4 : synth 1 sine 600 vol 0.4");
    steps->Play();
    Wait(0.5);
    steps->Pause();
    EXPECT_EQ(Listen(1).peak, 0);
    EXPECT_FALSE(steps->IsPlaying());
    steps->UnPause();
    EXPECT_NEAR(Listen(0.2).hertz, 200, 10);

    engine->SetInBackground(true);
    EXPECT_EQ(Listen(1).peak, 0);
    engine->SetInBackground(false);
    EXPECT_NEAR(Listen(0.2).hertz, 200, 10);
    // Played so far are 0.5 + 0.2 + 0.2 seconds and the settling frame of two Listen calls, about
    // 0.03 together. The two silent seconds, paused and in the background, must not count.
    EXPECT_NEAR(steps->PlaybackTime(), 0.93, 0.02);

    steps->SetPlaybackTime(1.5f);
    // The clip is 200 Hz in its first second and 600 Hz in its second, so the pitch tells where
    // the seek landed. This stretch and the wait below then run past the end at 2 seconds.
    EXPECT_NEAR(Listen(0.4).hertz, 600, 10);
    Wait(0.1);
    EXPECT_EQ(Listen(0.5).peak, 0);
}

TEST_F(AudioTest, ALoopHasNoSeamEvenAtTheLongestFramesAndEndsWithItsPass) {
    AudioSystem::Get().StartCapture();
    // Each frame now has to supply a tenth of a second of sound, so a mixer that prepares too
    // little leaves gaps.
    framesPerSecond = 10;
    const Ref<AudioSource> tune = Source("tune", "synth 0.5 sine 100 vol 0.4", 2);
    tune->Play();
    tune->loop = true;
    const Heard heard = Listen(3);
    EXPECT_NEAR(heard.hertz, 100, 1);
    // A 100 Hz sine with a peak of 0.4 changes by at most 0.4 * 2 * pi * 100 / 44100, about 0.006,
    // from one sample to the next. A break in the wave would exceed 0.03.
    EXPECT_LT(heard.largestLeap, 0.03);
    EXPECT_THAT(Traced("music"), ElementsAre("test#tune"));

    // About 3.1 seconds have played, which is 0.1 into a pass of 0.5, so the remaining 0.4 may
    // still sound before the silence.
    tune->loop = false;
    Wait(0.4);
    EXPECT_EQ(Listen(1).peak, 0);
}

TEST_F(AudioTest, ClipsTakeTheirRealTimeWithAndWithoutADevice) {
    // Game time stands still, so whatever moves on below follows real time.
    Time::SetScale(0);
    const Ref<AudioSource> beep = Source("beep", "synth 0.5 sine 400");
    EXPECT_EQ(beep->clip->Length(), 0.5f);
    // The round without a device has to come first, as the capture stays on once started.
    for (const bool hasDevice : {false, true}) {
        if (hasDevice) AudioSystem::Get().StartCapture();
        trace.clear();
        beep->PlayScheduled(AudioSystem::Clock() + 1);
        // At sixty frames a second the start is due at frame 60 and the end at frame 90: 59 frames
        // are just too few for the one, and 59 + 30 for the other.
        Step(59);
        EXPECT_THAT(Traced("sound"), IsEmpty());
        Step(30);
        EXPECT_THAT(Traced("sound"), ElementsAre("test#beep"));
        EXPECT_TRUE(beep->IsPlaying());
        Step();
        EXPECT_FALSE(beep->IsPlaying());
        EXPECT_EQ(beep->PlaybackTime(), 0);
        EXPECT_EQ(AudioSystem::LiveSoundCount(), 0);
    }
    const auto frames = AudioSystem::Get().Capture().Frames();
    const auto onset = std::ranges::find_if(frames, [](StereoFrame frame) { return frame.left != 0; });
    // The capture began in the second round, right before the sound was scheduled, so its first
    // second is silent.
    EXPECT_NEAR((onset - frames.begin()) / RATE, 1, 0.002);

    const std::string wav = dataFolder.Path() + "/mix.wav";
    ASSERT_TRUE(AudioSystem::Get().SaveCapture(wav));
    // soxi -s prints the number of samples per channel, which must equal the number of captured
    // frames.
    EXPECT_EQ(std::system(fmt::format("test $(soxi -s '{}') = {}", wav, frames.size()).c_str()), 0);
}

TEST_F(AudioTest, LookingForASoundCardPrintsNothing) {
    testing::internal::CaptureStderr();
    AudioSystem::Get().OpenSpeakers();
    Restart();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioTest, AMissingOrBrokenClipIsAContentError) {
    // It begins with the real mark of an Ogg page, so a look at the first four bytes is not enough
    // to reject it.
    WriteContent("test.broken.ogg", "OggS and then nothing of use");
    EXPECT_THROW(Assets::Load<AudioClip>("test#broken"), ContentError);
    EXPECT_THROW(Assets::Load<AudioClip>("test#missing"), ContentError);
}

}  // namespace
