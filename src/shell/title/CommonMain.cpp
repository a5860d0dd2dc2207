/*
 * Runs an island's title screen, from its set-up through the server's data to the departure into
 * the island. Awake clears what may be left from before; StartScene then works as one routine
 * whose steps wait for one another: RpcMainInfo stores the reply through Keep, the pictures are
 * fetched, and the cells are made and filled. The start button is wired at the end of it, and
 * ReadyForLoadScene then locks the input and hands over to the narration, the fade and the scene
 * change. The static dinosaur type decides both the narration and the scene entered.
 */
#include "shell/title/CommonMain.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/storage/Json.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "foundation/web/WebTextureCache.h"
#include "foundation/widgets/ColldierTouchDetector.h"
#include "module/Addresses.h"
#include "module/web/CellController.h"
#include "shell/SceneController.h"
#include "shell/stages/PopUpPanel.h"
#include "shell/startup/LoadingSpriteChanger.h"
#include "shell/title/Dinosaur.h"

using namespace Tovan;

Constants::DinosaurType CommonMain::EcurrentDinosaurName = Constants::DinosaurType::Microraptor;
CommonMain::EcharacterName CommonMain::characterName = CommonMain::EcharacterName::ottu;
const RunState commonMainState(CommonMain::EcurrentDinosaurName, CommonMain::characterName);

namespace {

constexpr char CACHE_NAME[] = "WebTextureCache";
/// The server's replies are small; a larger one is not read.
constexpr size_t MAX_REPLY_BYTES = 1 << 20;
constexpr int OS_TYPE = 0;

constexpr float FADE_SECONDS = 1;
constexpr float LEAVE_SECONDS = 1;
constexpr float QUIT_DELAY = 0.5f;

constexpr Vec2 CHARACTER_POSITION{476, 316};
constexpr Vec2 CHARACTER_BOX_OFFSET{50, 0};
constexpr Vec2 CHARACTER_BOX_SIZE{550, 600};

/// The part of a video's picture that its cell shows, in pixels, and the size at which it shows it.
constexpr Rect THUMB_CROP{{0, 50}, {480, 310}};
constexpr Vec2 THUMB_SIZE{307, 174};

// The background's flip-book, in seconds.
constexpr float FLIP_SECONDS = 0.15f;
constexpr float FLIP_LENGTH = 1.333f;

}  // namespace

std::string CommonMain::SceneName() {
    // A literal 0, the type's number and its name: number 3 and name X would give "03X".
    // Renumbering or renaming a type therefore changes which scene is loaded.
    return fmt::format("0{}{}", static_cast<int>(EcurrentDinosaurName), ToString(EcurrentDinosaurName));
}

void CommonMain::Awake() {
    const Ref<SoundManager> sound = SoundManager::instance();
    sound->StopAllEffect();
    sound->StopBackground();
    sound->StopAllRoutines();
    TovanEffect::instance()->KillAllEffect();
    Log::Info("CommonMain start");

    isStartButtonDown = false;
    youtubeList.clear();
    // Keep appends to these streams, so text left here would stand in front of the new values.
    packageName.str("");
    appName.str("");
    appImgInfo.str("");

    popUpPanel->onYesButtonDown.Listen(this, [this] { popUpPanel->ApplicationQuit(); });
    popUpPanel->onNoButtonDown.Listen(this, &CommonMain::ShowingPopUpChange);
    // Besides hiding the panel this resumes the game, so a pause carried into the scene ends here.
    popUpPanel->SetNoVisible();

    const Ref<Util> util = Util::instance();
    InternetFailTxt->SetText(util->PopupText(Util::POPUP_TEXT::InternetFail));
    InternetFailConfirmTxt->SetText(util->PopupText(Util::POPUP_COMMON::Confirm));
    GameExitTxt->SetText(util->PopupText(Util::POPUP_TEXT::ExitGame));
}

Routine CommonMain::StartScene() {
    Util::instance()->SetBlindWhite(false);

    const Ref<SceneObject> title = SceneObject::Create("title", mainPanel);
    title->SetLocalScale(1);
    title->SetLocalPosition(titleInitPos);
    const Ref<SpriteView> titleView = title->AddComponent<SpriteView>();
    titleView->sprite = Util::instance()->isKorean() ? titleSprite : titleSpriteEng;
    titleView->order = titleSortingOrder;

    spineInitPos = CHARACTER_POSITION;
    Dinosaur::InitMain(mainPanel, spineAnimation, spineAnimationData, spineInitPos.x, spineInitPos.y, 0,
                       "SpineAnimationObj", spineSortingOrder, {this, &CommonMain::CharacterTouch});
    // CharacterTouch plays "2" and then "1"; a mix of zero makes that change a cut instead of a
    // blend.
    spineAnimation->SetMix("2", "1", 0);
    const Ref<BoxCollider> box = spineAnimation->object->GetComponent<BoxCollider>();
    box->offset = CHARACTER_BOX_OFFSET;
    box->size = CHARACTER_BOX_SIZE;
    const Ref<ColldierTouchDetector> touch = spineAnimation->object->GetComponent<ColldierTouchDetector>();

    moreAppButton->onRectInTouchClick.Listen(this, [] {});

    buttonPanel->SetActive(false);
    videoPanel->SetActive(false);
    InternetFailPanel->SetActive(false);
    Util::instance()->FadeIn(FADE_SECONDS);
    loadingPanel->OnLoadingStart();

    // Without a network the routine ends in this branch, so no request is sent and the start
    // button is not wired.
    if (!networkState) {
        Util::instance()->SetBlindWhite(true);
        InternetFailPanel->SetActive(true);
        touch->SetTouchEnable(false);
        co_return;
    }
    SoundManager::instance()->PlayBackground(backgroundSoundClip, StartVolume::Normal);
    touch->SetTouchEnable(true);
    // Offline there is nobody to ask, and the screen shows only what it has of its own.
    const bool isOnline = !Addresses::packageInfo.empty();
    // A failed request returns here too. The steps below then run with the empty list and the
    // empty app texts from Awake, while the failure panel is up.
    if (isOnline) co_await RpcMainInfo(Application::Identifier(), OS_TYPE);

    // Fetched in advance, so that the two picture steps below can find the same addresses in the
    // cache.
    co_await PrefetchPictures();
    // The cells must exist before ShowThumbnail, which pairs video and cell by index.
    cellController->CreateCell(youtubeList);
    co_await ShowMoreAppPicture();
    for (size_t i = 0; i < youtubeList.size(); ++i) co_await ShowThumbnail(i);

    loadingPanel->OnLoadingEnd();
    videoPanel->SetActive(isOnline && !youtubeList.empty());
    buttonPanel->SetActive(true);
    moreAppButton->object->SetActive(!packageName.str().empty());
    // Wired after the last wait, so a press cannot start the departure while this routine is still
    // loading.
    startIcon->onRectInTouchClick.Listen(this, &CommonMain::ReadyForLoadScene);
}

Routine CommonMain::RpcMainInfo(std::string pack_name, int os_type) {
    const std::string url = Addresses::packageInfo + Constants::RPC_MODULE::INIT_MAIN_INFO;
    // A malformed address is reported like a failed request, without sending anything.
    if (!Url::IsWeb(url)) {
        FailRequest("not an http or https address: " + url);
        // The early exits and the normal one all wait a frame, so the caller does not resume
        // within the same frame.
        co_await NextFrame();
        co_return;
    }
    const HttpForm form =
        HttpForm().Add(Constants::RPC_PARAM::PACKAGE, pack_name).Add(Constants::RPC_PARAM::OS, os_type);
    const HttpRequest request = HttpRequest::Post(url, form);
    co_await request.Done();

    // The limit is 1 << 20 = 1,048,576 bytes, and a body of exactly that size is still parsed. A
    // larger one is treated like a reply that does not parse and gets the same message.
    const std::optional<Json> reply =
        request->Failed() || request->body.size() > MAX_REPLY_BYTES ? std::nullopt : Json::Parse(request->body);
    const std::optional<PackageInfo> info = reply ? PackageInfo::Read(*reply) : std::nullopt;
    if (!info) {
        FailRequest(request->Failed() ? request->error : "the reply is not a JSON object");
        co_await NextFrame();
        co_return;
    }
    Log::Info("{} (CommonMain)\nRPC :: {}\nResult :: {}", object->Name(), url, reply->ToString());
    Keep(*info);
    _isLoadingCompleted = true;
    co_await NextFrame();
}

void CommonMain::FailRequest(const std::string& error) {
    Log::Error("{} (CommonMain)RPC_ERROR -- {}", object->Name(), error);
    _isLoadingCompleted = false;
    Util::instance()->SetBlindWhite(true);
    InternetFailPanel->SetActive(true);
}

void CommonMain::Keep(const PackageInfo& info) {
    youtubeList.clear();
    // A part that the reply lacks leaves its fields as they were: the switches keep their values,
    // and the app texts stay empty from Awake.
    if (info.switches) {
        isUseYouTube = info.switches->isUseYouTube;
        isUseMutiLan = info.switches->isUseMutiLan;
        isUseMoreApp = info.switches->isUseMoreApp;
        isUsePopUp = info.switches->isUsePopUp;
    }
    if (info.moreApp) {
        packageName << info.moreApp->packageName;
        appName << info.moreApp->appName;
        appImgInfo << info.moreApp->appImgInfo;
    }
    youtubeList = info.youtubeList;
}

std::string CommonMain::ThumbnailUrl(const StructInfo::YoutubeInfo& video) {
    // The two parts are joined as they stand, so a separator between them must come with one of
    // them.
    return video.useThumb ? video.imgURL + video.imgName : video.originImgUrl;
}

Routine CommonMain::PrefetchPictures() {
    const Ref<WebTextureCache> cache = WebTextureCache::Instance(CACHE_NAME);
    // Texts that are not web addresses, the empty one included, are passed over here and in the
    // two methods that show the pictures.
    if (Url::IsWeb(appImgInfo.str())) co_await cache->GetTexture(appImgInfo.str());
    for (const StructInfo::YoutubeInfo& video : youtubeList) {
        const std::string url = ThumbnailUrl(video);
        if (Url::IsWeb(url)) co_await cache->GetTexture(url);
    }
}

Routine CommonMain::ShowMoreAppPicture() {
    if (!Url::IsWeb(appImgInfo.str())) co_return;
    co_await WebTextureCache::Instance(CACHE_NAME)
        ->GetTexture(appImgInfo.str(), {this, [this](const Asset<Texture>& picture) {
                                            // Without a picture the image keeps the sprite that it
                                            // has.
                                            if (picture) moreAppThumbsImage->sprite = Util::ToSprite(picture);
                                        }});
}

Routine CommonMain::ShowThumbnail(size_t index) {
    // The caller keeps `index` within `youtubeList`; the number of cells may differ and is checked
    // below.
    const std::string url = ThumbnailUrl(youtubeList[index]);
    if (!Url::IsWeb(url) || index >= cellController->cellList.size()) co_return;
    const Ref<SceneObject> cell = cellController->cellList[index];
    co_await WebTextureCache::Instance(CACHE_NAME)
        ->GetTexture(url, {this, [cell](const Asset<Texture>& picture) {
                               // A picture too small for the crop leaves its cell as it is.
                               const Vec2 size = picture ? picture->Size() : Vec2(0);
                               // The picture must reach the crop's far corner at 480 by 310: one
                               // of 480 by 360 passes, one of 320 by 180 does not. A missing
                               // picture counts as size zero and ends here too.
                               if (size.x < THUMB_CROP.max.x || size.y < THUMB_CROP.max.y) return;
                               // The crop is 480 wide and 310 - 50 = 260 high. Resizing to 307 by
                               // 174 scales it by about 0.64 across and 0.67 down, so the picture
                               // is stretched slightly in height.
                               const Asset<Texture> crop =
                                   Texture::Create(int(THUMB_CROP.Width()), int(THUMB_CROP.Height()));
                               Util::CopyTexture(picture, THUMB_CROP, crop);
                               // The cell's first child must carry the Image.
                               cell->Child(0)->GetComponent<Image>()->sprite =
                                   Util::ToSprite(Util::ResizeTexture(crop, THUMB_SIZE));
                           }});
}

void CommonMain::Update() {
    // During a fade, or once start has been pressed, the key is ignored, so the panel cannot pause
    // the game in the middle of the departure.
    if (Util::instance()->isFading() || isStartButtonDown || !Input::KeyWentDown(Key::Escape)) return;
    // The choice rests on this component's own flag, not on the panel's field of the same name, so
    // the two have to change together.
    isShowingPopUp ? popUpPanel->SetNoVisible() : popUpPanel->SetVisible();
    isShowingPopUp = !isShowingPopUp;
}

void CommonMain::ReadyForLoadScene() {
    if (isLoadScene) return;
    // This static switch stays off across the scene change; the callback in LoadScene turns it on
    // again.
    CustomButton::isEnable = false;
    isLoadScene = true;
    isStartButtonDown = true;
    // The character is touched through a detector of its own, which the button switch above does
    // not cover.
    spineAnimation->object->GetComponent<ColldierTouchDetector>()->SetTouchEnable(false);
    StartRoutine(StartRoutineOfButton());
}

Routine CommonMain::StartRoutineOfButton() {
    const std::vector<Asset<AudioClip>>& clips = Util::instance()->isKorean() ? narr_main_clip : narr_main_clip_eng;
    Asset<AudioClip> narration;
    if (EcurrentDinosaurName == Constants::DinosaurType::Microraptor) {
        // The upper bound is exclusive, so this gives 0 or 1. The character is kept even when
        // there is no clip for it.
        const int pick = Random::Range(0, 2);
        characterName = static_cast<EcharacterName>(pick);
        if (size_t(pick) < clips.size()) narration = clips[pick];
    } else if (EcurrentDinosaurName == Constants::DinosaurType::Carnotaurus && !clips.empty()) {
        narration = clips[0];
    }
    // The wait depends on a sound that really started; otherwise the fade begins at once.
    if (narration && SoundManager::instance()->PlayEffect(narration) != SoundManager::NO_SOUND) {
        co_await Seconds(narration->Length());
    }

    Util::instance()->FadeOut(FADE_SECONDS);
    SceneController::instance()->LoadSceneReady(SceneName());
    // As long as FADE_SECONDS, so the scene changes when the screen is covered. Lengthening the
    // fade means lengthening this as well.
    co_await Seconds(LEAVE_SECONDS);
    SoundManager::instance()->StopAllEffect();
    LoadScene();
}

void CommonMain::LoadScene() {
    // The callback captures nothing and uses static state alone, so it does not depend on this
    // component still being there.
    SceneController::instance()->LoadScene(SceneName(), [] {
        CustomButton::isEnable = true;
        Util::instance()->FadeIn(FADE_SECONDS);
    });
}

void CommonMain::CharacterTouch() {
    if (Util::instance()->isPause()) return;
    spineAnimation->SetAnimation("2", false);
    // Queued behind the single run of "2", so the character returns to the looping "1" by itself.
    spineAnimation->AddAnimation("1", true);
    // Cuts the sound of the touch before, so quick taps do not pile up; -1 stands for no sound so
    // far.
    if (dinosaurTouchSoundID != -1) SoundManager::instance()->StopEffect(dinosaurTouchSoundID);
    if (dinosaurTouchSoundclip.empty()) return;
    const int pick = Random::Range(0, static_cast<int>(dinosaurTouchSoundclip.size()));
    dinosaurTouchSoundID = SoundManager::instance()->PlayEffect(dinosaurTouchSoundclip[pick]);
}

void CommonMain::T1() {
    Log::Info("{}", Time::Scale());
}

void CommonMain::T2() {
    Time::SetScale(1);
}

void CommonMain::InternetFailButton() {
    SoundController::PlayCommonSound(CommonSound::eff_btn);
    // The lambda is a temporary that is gone while its routine still waits; having no captures, it
    // leaves nothing dangling. The half second gives the click time to be heard.
    StartRoutine([]() -> Routine {
        co_await Seconds(QUIT_DELAY);
        Application::Quit();
    }());
}

Routine CommonMain::BackGroundSpriteChanger() {
    // A fade-out left from an earlier run would otherwise work against the fade-in below.
    Tweens::KillTarget(spriteChanagerRenderer);
    Animate(spriteChanagerRenderer).Tint(Color::WHITE).Over(FLIP_SECONDS);
    size_t frame = 0;
    if (!backGroundSwapSprite.empty()) spriteChanagerRenderer->sprite = backGroundSwapSprite[frame];
    for (float elapsed = 0;;) {
        co_await Seconds(FLIP_SECONDS);
        elapsed += FLIP_SECONDS;
        // The limit is 1.333 - 0.15 = 1.183, which the eighth wait passes at 1.2 seconds. Seven
        // changes thus follow the first picture, and with the fade-out the whole lasts about 1.35
        // seconds.
        if (elapsed >= FLIP_LENGTH - FLIP_SECONDS) break;
        // With no pictures the timing still runs, and the modulo by zero below is avoided.
        if (backGroundSwapSprite.empty()) continue;
        frame = (frame + 1) % backGroundSwapSprite.size();
        spriteChanagerRenderer->sprite = backGroundSwapSprite[frame];
    }
    Animate(spriteChanagerRenderer).Tint(Color{1, 1, 1, 0}).Over(FLIP_SECONDS);
    // Keeps the routine alive through the fade-out, so whoever awaits it goes on after the picture
    // has gone.
    co_await Seconds(FLIP_SECONDS);
}
