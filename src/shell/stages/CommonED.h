#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Sequence.h"

/// The last stage of every island: the dinosaur and its name on a plate, and Ottu, who tells a fact about it.
/// It lasts as long as the narration and four seconds more. See `shell/stages/ending.template.yaml`.
class CommonED : public Component {
public:
    /// The plate.
    Asset<Sprite> noticeSprite;
    /// "1" waits; "2", "3" and "4" each fill a third of the narration.
    Asset<SkeletonData> ottu;
    /// Centred on its origin; it loops "1".
    Asset<SkeletonData> dinosaur;
    Asset<AudioClip> music_1;
    Asset<AudioClip> narr_ed;
    Asset<AudioClip> narr_ed_eng;
    /// A single call sounds once; several take turns, one every four seconds.
    std::vector<Asset<AudioClip>> dinosaurSoundClip;
    /// Not raised when the card is skipped.
    Event<> onSceneClear;

    /// Builds the card, with the plate hidden and Ottu below the screen.
    void SceneInit();
    void SceneStart();
    Routine CShowED();
    void SceneClear();

    Tween NoticeScaleUp();
    Sequence OttuShowUp();
    Routine dinosaurSoundCoroutine();

private:
    void Update() override;

    void CreateNotice();
    void CreateTitle();
    void CreateDinosaur();
    void CreateOttu();
    Ref<SceneObject> CreatePicture(std::string name, Asset<Sprite> sprite, Vec2 position, int order);
    Ref<SkeletonView> CreateActor(Asset<SkeletonData> skeleton, Vec2 position);
    const Asset<AudioClip>& Narration() const;
    void BeginNarration();

    Asset<Sprite> titleSprite;
    Ref<SkeletonView> _ottuSpine;
    Ref<SkeletonView> _dinosaurSpine;
    Ref<SceneObject> _notice;
    Ref<SceneObject> _title;

    /// Where the parts stand on the card once it is shown.
    Vec2 _noticePosition{0};
    Vec2 _titlePosition{0};
    Vec2 _dinosaurPosition{0};
    Vec2 _ottuPosition{0};

    // Nothing reads this.
    Vec2 _desPos{0};

    COMPONENT(CommonED, noticeSprite, ottu, dinosaur, music_1, narr_ed, narr_ed_eng, dinosaurSoundClip, onSceneClear,
              _noticePosition, _titlePosition, _dinosaurPosition, _ottuPosition, _desPos)
};
