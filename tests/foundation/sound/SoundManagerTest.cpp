/*
 * Plays generated tones through SoundManager and listens to the captured mix, so the tests judge
 * what is heard rather than the manager's own flags. Three pitches stand for three sounds, and
 * HeardAfter lists the ones audible after a wait. Names gives the manager's child objects, one for
 * each sound it still holds, which shows whether finished sounds are cleared away. The tests go
 * from ids and single effects to pauses, mutes and the change of background music.
 */
#include <complex>

#include <fmt/core.h>

#include "engine/audio/AudioSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "support/EngineTest.h"

using namespace Tovan;

namespace {

constexpr double RATE = 44100;
constexpr double LEVEL = 0.2;
constexpr int LOW = 400, MIDDLE = 700, HIGH = 1100;

/// Each clip is a second of one pure tone, so that the real mix shows which of them sound, and how loud.
class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { AudioSystem::Get().StartCapture(); }

    // Needs the sox program on the machine. The part after # is the clip's name, by which an
    // effect can later be resumed.
    Asset<AudioClip> Tone(int hertz) {
        const std::string command = fmt::format("sox -R -n -r {} -c 1 '{}/tone.{}.ogg' synth 1 sine {} vol {}", RATE,
                                                contentFolder.Path(), hertz, hertz, LEVEL);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Assets::Load<AudioClip>(fmt::format("tone#{}", hertz));
    }

    /// In the last frame, from 0 to 1.
    static double Volume(int hertz) {
        // 441 samples are 10 ms, in which the tones make 4, 7 and 11 whole cycles; so the other
        // tones cancel out of the sum and leave only the one asked for.
        const auto frames = AudioSystem::Get().Capture().Frames().last(441);
        std::complex<double> sum;
        for (size_t i = 0; i < frames.size(); ++i) {
            sum += std::polar(1.0, 2 * PI * hertz * i / RATE) * (frames[i].left / 32767.0);
        }
        // Twice the mean gives the tone's amplitude, and dividing by the level it was made with
        // turns full volume into 1.
        return 2 * std::abs(sum) / frames.size() / LEVEL;
    }

    std::vector<int> HeardAfter(double seconds = 0.05) {
        Wait(seconds);
        std::vector<int> heard;
        for (const int hertz : {LOW, MIDDLE, HIGH}) {
            if (Volume(hertz) > 0.05) heard.push_back(hertz);
        }
        return heard;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : sound->object->Children()) names.push_back(child->Name());
        return names;
    }

    int PlayLoop(const Asset<AudioClip>& clip) { return sound->PlayEffect(clip, 0, true); }
    int PlayButton(const Asset<AudioClip>& clip) { return sound->PlayEffect(clip, 0, false, 1, 0, true, true); }

    const Ref<SoundManager> sound = SoundManager::instance();
    const Asset<AudioClip> low = Tone(LOW), middle = Tone(MIDDLE), high = Tone(HIGH);
};

TEST_F(SoundManagerTest, IdsSkipFailuresAndWrapRoundToOne) {
    EXPECT_EQ(PlayLoop(low), 0);
    EXPECT_EQ(PlayLoop(nullptr), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("audioClip이 지정되지 않았습니다.")));
    // The failed call before it used up no id.
    EXPECT_EQ(PlayLoop(middle), 1);
    // Uses up the ids to 1024 and frees each at once. The next id is 1 and not 0, although the
    // middle tone still holds 1.
    for (int id = 2; id <= 1024; ++id) {
        ASSERT_EQ(PlayLoop(high), id);
        sound->StopEffect(id);
    }
    EXPECT_EQ(PlayLoop(high), 1);
    sound->StopEffect(1);
    EXPECT_THAT(HeardAfter(), ElementsAre(LOW, HIGH)) << "of two with one id, the older stops";

    Restart();
    EXPECT_EQ(SoundManager::instance()->PlayEffect(low), 0);
}

TEST_F(SoundManagerTest, AOneShotClearsItselfAwayAndALoopLastsThroughScenesUntilItIsStopped) {
    // Starts half a second into the one-second clip at half volume, so it is heard at 0.4 s and
    // over by 0.6 s.
    sound->PlayEffect(low, 0, false, 0.5f, 0.5f);
    const int loop = PlayLoop(middle);
    // Ids that nothing plays under, the failure value among them, must stop nothing.
    sound->StopEffect(-1);
    sound->StopEffect(10);
    EXPECT_THAT(HeardAfter(0.4), ElementsAre(LOW, MIDDLE));
    EXPECT_NEAR(Volume(LOW), 0.5, 0.05);
    EXPECT_THAT(HeardAfter(0.2), ElementsAre(MIDDLE));
    EXPECT_THAT(Names(), ElementsAre("1"));

    LoadScene("- name: next");
    // Two seconds are longer than the clip, so only a loop that survived the scene change can
    // still sound.
    EXPECT_THAT(HeardAfter(2), ElementsAre(MIDDLE));
    sound->StopEffect(loop);
    EXPECT_THAT(HeardAfter(), IsEmpty());
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(SoundManagerTest, APauseHoldsEffectsAndMusicButNotButtonSounds) {
    sound->PlayBackground(low);
    sound->PlayEffect(middle);
    Wait(0.5);
    PlayButton(high);
    Util::instance()->PauseAll();
    // Pausing twice must not call for resuming twice.
    Util::instance()->PauseAll();
    EXPECT_THAT(HeardAfter(), ElementsAre(HIGH));
    EXPECT_THAT(HeardAfter(3), IsEmpty());

    Util::instance()->ResumeAll();
    // The effect had played 0.5 s before the pause, so it has half a second left: audible after
    // 0.4 s, gone after 0.6 s.
    EXPECT_THAT(HeardAfter(0.4), ElementsAre(LOW, MIDDLE));
    EXPECT_THAT(HeardAfter(0.2), ElementsAre(LOW));
}

TEST_F(SoundManagerTest, APausedEffectCanBeStoppedOrResumedAlone) {
    const int stopped = PlayLoop(low);
    PlayLoop(middle);
    PlayLoop(high);
    sound->PauseAllEffect();
    sound->StopEffect(stopped);
    sound->ResumeEffectByName("700");
    EXPECT_THAT(HeardAfter(), ElementsAre(MIDDLE));
    // The stopped effect must not come back here.
    sound->ResumeAllEffect();
    EXPECT_THAT(HeardAfter(), ElementsAre(MIDDLE, HIGH));
    sound->StopAllEffect();
    EXPECT_THAT(HeardAfter(), IsEmpty());
}

TEST_F(SoundManagerTest, ASequenceKeepsItsOrderThroughAPause) {
    sound->SequenceEffect(std::vector{low, middle, high});
    EXPECT_THAT(HeardAfter(0.5), ElementsAre(LOW));
    sound->PauseAllEffect();
    // The waiting tones are held as well; the names show which objects are paused and which have
    // not begun.
    EXPECT_THAT(Names(), ElementsAre("[pause]0", "[pause][delay]1", "[pause][delay]2"));
    EXPECT_THAT(HeardAfter(3), IsEmpty());

    sound->ResumeAllEffect();
    // The first tone goes on from 0.5 s, so the second begins half a second after resuming and the
    // third a second later.
    EXPECT_THAT(HeardAfter(0.4), ElementsAre(LOW));
    EXPECT_THAT(HeardAfter(0.2), ElementsAre(MIDDLE));
    EXPECT_THAT(HeardAfter(1), ElementsAre(HIGH));
}

TEST_F(SoundManagerTest, MutingEffectsSparesMusicAndTheClickThatDidIt) {
    sound->PlayBackground(low);
    PlayLoop(middle);
    PlayButton(high);
    sound->MuteAllEffect();
    EXPECT_THAT(HeardAfter(), ElementsAre(LOW, HIGH));
    // Lets the first click run out, so that any high tone heard next would come from the new one.
    Wait(1);
    PlayButton(high);
    EXPECT_THAT(HeardAfter(), ElementsAre(LOW));
    sound->MuteOffAllEffect();
    // The muted sounds ran on silently, so the loop and the rest of the click can be heard again.
    EXPECT_THAT(HeardAfter(), ElementsAre(LOW, MIDDLE, HIGH));

    sound->MuteAllEffectTempo();
    sound->MuteBackGroundTempo();
    EXPECT_THAT(HeardAfter(1), IsEmpty());
    // Asking for the track that is already playing does not lift its mute.
    sound->PlayBackground(low);
    sound->PlayEffect(high);
    EXPECT_THAT(HeardAfter(), ElementsAre(HIGH)) << "a passing mute leaves later sounds alone";
}

TEST_F(SoundManagerTest, TheMusicSwitchGovernsLaterTracksEvenWhenSetWithoutOne) {
    sound->MuteBackGround();
    EXPECT_TRUE(sound->isBackMute());
    sound->PlayBackground(low);
    EXPECT_THAT(HeardAfter(), IsEmpty()) << "a mute made while no music played is kept";
    sound->MuteOffBackGround();
    EXPECT_THAT(HeardAfter(), ElementsAre(LOW));
    sound->MuteBackGround();
    sound->PlayBackground(middle);
    sound->PlayEffect(high, 0, true, 1, 0, true, false, /*isBGM=*/true);
    EXPECT_THAT(HeardAfter(1), IsEmpty());
    sound->MuteOffBackGround();
    // The effect marked as music is a loop, yet it is not heard even after the switch is back on.
    EXPECT_THAT(HeardAfter(), ElementsAre(MIDDLE));

    sound->StopBackground();
    Wait(1);
    // Turning the switch off and on while no track plays must leave the next track audible.
    sound->MuteBackGround();
    sound->MuteOffBackGround();
    sound->PlayBackground(low);
    EXPECT_THAT(HeardAfter(1), ElementsAre(LOW));
}

TEST_F(SoundManagerTest, ANewTrackStartsOnceTheOldHasFadedOut) {
    sound->PlayBackground(low);
    Wait(1.5);
    sound->PlayBackground(low);
    Wait(0.25);
    // Asking for the same track again neither restarts nor fades it.
    EXPECT_NEAR(Volume(LOW), 1, 0.05);

    sound->PlayBackground(middle, StartVolume::FadeIn);
    EXPECT_THAT(HeardAfter(0.25), ElementsAre(LOW));
    // The old track fades over half a second and is at half volume after 0.25 s. The new one
    // starts after that, so at 0.75 s it is halfway through its own fade-in.
    EXPECT_NEAR(Volume(LOW), 0.5, 0.08);
    EXPECT_THAT(HeardAfter(0.5), ElementsAre(MIDDLE));
    EXPECT_NEAR(Volume(MIDDLE), 0.5, 0.08);

    Wait(0.5);
    sound->ReduceBackGround();
    EXPECT_THAT(HeardAfter(0.45), ElementsAre(MIDDLE));
    EXPECT_NEAR(Volume(MIDDLE), 0.5, 0.08);
    Wait(0.7);
    // The fade ends by stopping the music and removing its object.
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(SoundManagerTest, OfQuickRequestsForMusicTheLastWins) {
    sound->PlayBackground(high);
    sound->PlayBackground(low);
    EXPECT_THAT(HeardAfter(), ElementsAre(LOW));

    sound->PlayBackground(middle);
    Wait(0.2);
    sound->PlayBackground(low);
    EXPECT_THAT(HeardAfter(1), ElementsAre(LOW)) << "back to the track that was fading out";

    sound->PlayBackground(middle);
    Wait(0.2);
    // Ends the fade that the change of track is waiting for; the new track must start all the
    // same.
    Tweens::KillAll();
    EXPECT_THAT(HeardAfter(), ElementsAre(MIDDLE));

    sound->PlayBackground(high);
    // Stopping also cancels the track still waiting for its turn, or it would start after the
    // fade.
    sound->StopBackground();
    EXPECT_THAT(HeardAfter(1), IsEmpty());
    EXPECT_THAT(Names(), IsEmpty());
}

}  // namespace
