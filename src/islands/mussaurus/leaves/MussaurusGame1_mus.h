#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/mussaurus/leaves/MussaurusGame1Data.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Mussaurus {

/// The Mussaurus of the leaf game, which grows up stage by stage as it eats. Its animations are those that the
/// data names for the stage that it is in.
class MussaurusGame1_mus : public Component {
public:
    Asset<MussaurusGame1Data> _gameData;
    Ref<SkeletonView> _skelAni;
    Ref<TouchLock> lockTouchImage;
    Asset<SoundScData> soundScData;

    /// Each runs once at a time, and either may cut into the other.
    void EatAction();
    void DefeatAction();
    /// Grows from the stage before `stageIdx` into it.
    void MakeOver(int stageIdx);
    /// Laughs for the ending's time, then unlocks touch and raises `clear`.
    Routine HappyAction(int stageIdx, Action clear);
    void IdleAction();
    void AngryAction() {}

    int Stage() const { return _curStage; }
    bool Angry() const { return false; }

private:
    const InfoByStage& Info() const { return _gameData->infoByStage.at(_curStage); }
    /// Plays once on track 0 and then loops the stage's idle.
    Ref<TrackEntry> PlayOnce(const std::string& name);

    int _curStage = 0;
    bool isPlayingEatAni = false;
    bool isPlayingDefeatAni = false;

    COMPONENT(MussaurusGame1_mus, _gameData, _skelAni, lockTouchImage, soundScData)
};

}  // namespace Tovan::Dino::Mussaurus
