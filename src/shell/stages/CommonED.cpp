/*
 * Builds and plays an island's closing card. `SceneInit` creates the parts and must come before
 * `SceneStart`, which launches `CShowED` and leaves its handle in `Util`. That routine times
 * Ottu's animations by the narration's length, while the voice itself is started by a callback at
 * the end of his entrance. `SceneClear` then raises the event that lets the island's manager
 * leave.
 */
#include "shell/stages/CommonED.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Ui.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "shell/main/MainSceneGameManager.h"

using namespace Tovan;

namespace {

constexpr int PLATE_ORDER = 10;
constexpr int FIGURE_ORDER = 20;
constexpr float PLATE_START_SCALE = 0.7f;
// Taken off in `CreateOttu` and added back in `OttuShowUp`, so Ottu ends exactly at
// `_ottuPosition`: with y 0 he starts at -500 and rises to 0.
constexpr Vec2 OTTU_RISE{0, 500};
constexpr float SECONDS_BETWEEN_CALLS = 4;

}  // namespace

void CommonED::SceneInit() {
    // The pictures count from 1: enum value 2 loads "Image/title_3" in Korean and
    // "Image/title_3_en" otherwise.
    const int number = static_cast<int>(MainSceneGameManager::EcurrentDinosaurName) + 1;
    const std::string edition = fmt::format("{}{}", number, Util::instance()->isKorean() ? "" : "_en");
    titleSprite = Resources::Load<Sprite>("Image/title_" + edition);
    Log::Info("??{}", edition);

    // The order matters: `CreateDinosaur` hangs the title and the dinosaur on the plate, so both
    // the plate and the title must exist by then.
    CreateNotice();
    CreateTitle();
    CreateDinosaur();
    CreateOttu();
    _notice->SetActive(false);
}

void CommonED::CreateNotice() {
    _notice = CreatePicture("notice", noticeSprite, _noticePosition, PLATE_ORDER);
}

void CommonED::CreateTitle() {
    _title = CreatePicture("title", titleSprite, _titlePosition, FIGURE_ORDER);
}

void CommonED::CreateDinosaur() {
    _dinosaurSpine = CreateActor(dinosaur, _dinosaurPosition);
    _dinosaurSpine->object->SetName("dinosaurSpine");
    _title->SetParent(_notice);
    _dinosaurSpine->object->SetParent(_notice);
    // Set after the title and the dinosaur are attached, so that they shrink with the plate and
    // `NoticeScaleUp` brings all three to full size together.
    _notice->SetLocalScale(PLATE_START_SCALE);
}

void CommonED::CreateOttu() {
    _ottuSpine = CreateActor(ottu, _ottuPosition - OTTU_RISE);
}

Ref<SceneObject> CommonED::CreatePicture(std::string name, Asset<Sprite> sprite, Vec2 position, int order) {
    const Ref<SceneObject> picture = SceneObject::Create(std::move(name), object);
    picture->SetLocalPosition(position);
    return Extensions::AddSpriteRenderer(picture, std::move(sprite), order);
}

Ref<SkeletonView> CommonED::CreateActor(Asset<SkeletonData> skeleton, Vec2 position) {
    const Ref<SkeletonView> actor = Util::CreateSpineAniObj(std::move(skeleton));
    Extensions::SetObj(actor->object, object, position);
    Extensions::SetOrderInLayer(actor, FIGURE_ORDER);
    actor->SetAnimation("1", true);
    return actor;
}

void CommonED::SceneStart() {
    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->PlayBackground(music_1, StartVolume::Normal);
    Tweens::SetTimeScale(1);
    // The handle is shared through `Util` because `GameManager::Skip` stops the card by it, and
    // `BeginNarration` reads it to learn whether that has happened.
    Util::instance()->cShowED = StartRoutine(CShowED());
}

Routine CommonED::CShowED() {
    const float length = Narration()->Length();
    Log::Info("ottuAniTime :: {}", length);
    _notice->SetActive(true);
    StartRoutine(dinosaurSoundCoroutine());
    NoticeScaleUp();
    OttuShowUp();

    // The waits add up to the narration plus 4 s. For a clip of 9 s, "3" starts at 4.5 s, "4" at
    // 7.5 s, "1" at 11 s, and the card clears at 13 s.
    co_await Seconds(1.5 + length / 3);
    _ottuSpine->SetAnimation("3", true);
    co_await Seconds(length / 3);
    _ottuSpine->SetAnimation("4", true);
    co_await Seconds(length / 3 + 0.5);
    _ottuSpine->SetAnimation("1", true);
    co_await Seconds(2);
    Log::Info("CoomonED - call SceneClear");
    SceneClear();
}

void CommonED::SceneClear() {
    SoundManager::instance()->StopAllEffect();
    onSceneClear();
}

Tween CommonED::NoticeScaleUp() {
    return Animate(_notice).Scale(1).Over(0.3f, Ease::OutBack);
}

Sequence CommonED::OttuShowUp() {
    // The voice waits for the completion callback rather than a fixed time, so a change to the
    // length of "1" shifts it against the animation changes in `CShowED`.
    return Sequence(this)
        .Append(Animate(_ottuSpine->object).LocalPosition(OTTU_RISE).Relative().Over(1, Ease::InOutBack))
        .Call([this] { _ottuSpine->PlayOnceThenLoop("1", "2")->onComplete.Listen(this, &CommonED::BeginNarration); });
}

const Asset<AudioClip>& CommonED::Narration() const {
    return Util::instance()->isKorean() ? narr_ed : narr_ed_eng;
}

void CommonED::BeginNarration() {
    // A card that has been skipped would be cut off in its first word.
    if (Util::instance()->cShowED) SoundManager::instance()->PlayEffect(Narration());
}

Routine CommonED::dinosaurSoundCoroutine() {
    // An empty list has to end here, as the loop below would index it and divide by its size of 0.
    if (dinosaurSoundClip.empty()) {
        Log::Error("dinosaurSoundClip is null");
        co_return;
    }
    // Wraps round for ever: three clips play as 0, 1, 2, 0 at 0, 4, 8 and 12 s.
    for (size_t i = 0;; i = (i + 1) % dinosaurSoundClip.size()) {
        SoundManager::instance()->PlayEffect(dinosaurSoundClip[i]);
        if (dinosaurSoundClip.size() == 1) co_return;
        co_await Seconds(SECONDS_BETWEEN_CALLS);
    }
}

void CommonED::Update() {
    if (Input::PointerWentDown() && !Util::instance()->isPause() && !Ui::IsPointerOver()) {
        TovanEffect::instance()->ShowEffectNoStarOnMousePos();
    }
}
