#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Sequence.h"
#include "kits/rubbing/SketchBook_K.h"

/// The first stage of every island: the child rubs a cover away, and the dinosaur under it comes to life.
/// See `shell/stages/opening.template.yaml`.
class CommonOP : public Component {
public:
    using Clips = std::vector<Asset<AudioClip>>;

    /// The actors, with a place for each. They stand still until the picture is clear, and then loop "1".
    std::vector<Asset<SkeletonData>> spineAnimationData;
    std::vector<Vec2> spinePos;
    int spineSortingOrder = 0;
    Asset<AudioClip> music_19;
    /// Each list is spoken clip after clip: the selected companion's, and `narr_op` at the same time.
    Clips ottu_narr_op;
    Clips siffa_narr_op;
    Clips narr_op;
    Clips ottu_narr_op_eng;
    Clips siffa_narr_op_eng;
    Clips narr_op_eng;
    /// Spoken when the picture is clear; the stage slides out 2.5 s later.
    Asset<AudioClip> eff_op_2;
    Asset<AudioClip> eff_op_2_eng;
    Ref<SketchBook_K> sketchbook;
    /// Raised once.
    Event<> onClear;

    /// Shows the cover and fades the screen in; a second later the child may rub.
    void SceneInit();
    /// The opening runs from `SceneInit` alone.
    void SceneStart() {}
    /// Celebrates and then raises `onClear`; later calls do nothing.
    void SceneClear();
    Routine SequenceAudioCoroutine(Clips clips);

private:
    void Awake() override;
    std::string CheckFields() const override;

    void Show();
    void BeginRubbing();
    const Clips& CompanionLines() const;
    void Celebrate();
    void Finish();

    Tween _completeSequence;
    std::vector<Ref<SkeletonView>> spineAnimation;
    bool _isClear = false;
    RoutineHandle sequenceAudio;

    COMPONENT(CommonOP, spineAnimationData, spinePos, spineSortingOrder, music_19, ottu_narr_op, siffa_narr_op, narr_op,
              ottu_narr_op_eng, siffa_narr_op_eng, narr_op_eng, eff_op_2, eff_op_2_eng, sketchbook, onClear)
};
