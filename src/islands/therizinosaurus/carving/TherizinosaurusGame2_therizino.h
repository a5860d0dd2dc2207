#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"

enum class eTherizinoGame2_stage1_sculpture;
enum class eTherizinoGame2_stage2_sculpture;

/// The carving Therizinosaurus, with the scratch of its claws in front of it.
class TherizinosaurusGame2_therizino : public Component {
public:
    Ref<SkeletonView> _therizinoSkelAni;
    /// The scratch marks, shown while it scratches or carves.
    Ref<SkeletonView> _cutSkelAni;
    /// Key "scratch".
    Asset<SoundScData> soundScData;

    /// Plays `name` once, calls back at its end and then rests; or without `addIdle`, loops it.
    void PlayAni(std::string_view name, bool addIdle, Action endCallback = {});
    void PlayActionIdle();
    /// The pose that beckons an idle child.
    void PlayActionVictory();
    /// A scratch at the block, unless one is playing.
    void PlayActionCut();
    void PlayActionCutSculpture(eTherizinoGame2_stage1_sculpture material);
    void PlayActionCutCharacter(eTherizinoGame2_stage2_sculpture block);
    void PlayActionHappy();
    void SetSpeed(float speed) { _therizinoSkelAni->timeScale = speed; }
    void StopAni() { SetSpeed(0); }

    bool IsVictory() const { return _isVictory; }
    bool IsCutting() const { return _isCutting; }

private:
    void Start() override { PlayActionIdle(); }
    void ShowScratch(bool isLooping);
    void HideScratch();

    bool _isVictory = false;
    bool _isCutting = false;

    COMPONENT(TherizinosaurusGame2_therizino, _therizinoSkelAni, _cutSkelAni, soundScData)
};
