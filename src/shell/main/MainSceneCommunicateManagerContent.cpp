// What the promotion server sends to the main scene: the buttons for the maker's other apps and for a video, a
// forced update, the notices and the house ads.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Animate.h"
#include "engine/ui/RawImage.h"
#include "foundation/data/ParseNumber.h"
#include "foundation/sound/SoundController.h"
#include "foundation/util/Util.h"
#include "foundation/web/WebTextureCache.h"
#include "module/Addresses.h"
#include "module/native/NativeManager.h"
#include "module/server/ServerManager.h"
#include "module/web/CellController.h"
#include "shell/main/MainSceneCommunicateManager.h"
#include "shell/startup/LoadingSpriteChanger.h"

using namespace Tovan;

namespace {

using Tovan::Module::Native::NativeManager;
using Tovan::Module::Server::InitResponse;
using Tovan::Module::Server::Reply;
using Tovan::Module::Server::ServerManager;

// LoadCacheImage and ShowThumbnail pass the same name, so the second looks in the cache that the
// first has filled.
constexpr char CACHE_NAME[] = "WebTextureCache";
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
/// "PopupTime" holds this when no house ad is to show again.
constexpr int64_t NEVER = -1;

// The notice panel's "layer".
constexpr int NOTICE_PICTURE = 0;
constexpr int NOTICE_CLOSE = 1;
constexpr int NOTICE_TEXT = 2;
constexpr int NOTICE_ACTION = 3;
constexpr float NOTICE_START_SCALE = 0.7f;
constexpr float NOTICE_GROW_SECONDS = 0.3f;
/// The largest picture that the panel shows at its own size; a larger one is shrunk to fit.
constexpr Vec2 NOTICE_PICTURE_ROOM{760, 420};

// The update panel.
constexpr int UPDATE_TEXT = 2;
constexpr int UPDATE_CONFIRM = 3;

constexpr Vec2 PUNCH{-0.1f, -0.1f};
constexpr float PUNCH_SECONDS = 0.2f;

/// `a - b`, held within the range of the type.
int64_t Difference(int64_t a, int64_t b) {
    // Both numbers come from outside, from the preferences or the server, so their difference can
    // leave the range. Signed overflow would be undefined behaviour; the builtin reports it
    // instead.
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // An overflow with a negative `b` ran past the top, and one with a positive `b` ran past the
    // bottom: 1 - INT64_MIN gives INT64_MAX, and -2 - INT64_MAX gives INT64_MIN.
    return b < 0 ? INT64_MAX : INT64_MIN;
}

/// A number stored as text; none when it is absent or does not parse.
std::optional<int64_t> StoredNumber(const std::string& key) {
    // The fallback is left to the caller, because it differs: KeepNotices takes a missing time as
    // now, DueHouseAd as 0.
    return ParseNumber<int64_t>(Preferences::GetString(key));
}

// The object must carry a CustomButton, as there is no check for a missing one. The event is
// returned by reference, so callers clear and listen on the button's own event.
Event<>& ClickOf(Ref<SceneObject> button) {
    return button->GetComponent<CustomButton>()->onRectInTouchClick;
}

}  // namespace

// The order matters: the reply fills the fields that the later steps read, and the pictures are
// fetched before the loading panel goes, so that the buttons do not appear without them. A failed
// request ends the sequence early, with the loading panel closed over the internet-fail panel that
// RpcMainInfo has opened.
Routine MainSceneCommunicateManager::ContentSequence() {
    Log::Info("_______ rpc (1)");
    co_await RpcMainInfo();
    if (!_isInitSucceeded) {
        loadingPanel->OnLoadingEnd();
        co_return;
    }
    Log::Info("_______ rpc (2)");
    co_await LoadCacheImage();
    Log::Info("_______ rpc (3)");
    if (cellController) cellController->CreateCell(youtubeList);
    Log::Info("_______ rpc (4)");
    if (!appImgInfo.str().empty()) co_await ShowThumbnail(appImgInfo.str(), moreAppThumbsImage, MOREAPP_ICON_SIZE);
    Log::Info("_______ rpc (5)");
    co_await ShowThumbnail(youtube_img, youtubeThumbsImage, YOUTUBE_ICON_SIZE);
    Log::Info("_______ rpc (6)");
    loadingPanel->OnLoadingEnd();

    const Reply<InitResponse> reply = ServerManager::Instance()->initResponse();
    // An installed version equal to the server's passes; 41 against 42 does not. The forced update
    // ends the sequence here, so neither notices nor a house ad open over its panel.
    if (reply && NativeManager::NativeBridge()->GetVersionCode() < reply->status_info.version_code) {
        SetUpdate();
        co_return;
    }
    if (isUsePopUp) StartRoutine(Show_popup());
    co_await NextFrame();
}

Routine MainSceneCommunicateManager::RpcMainInfo() {
    // Cleared before the request starts, since ParseReply sets it. Cleared afterwards, it could
    // wipe out an answer that had already come, and the wait below would not end.
    _isParsed = false;
    StartRoutine(CInitRequestToServer({this, &MainSceneCommunicateManager::ParseReply}));
    co_await Until([this] { return _isParsed; });

    if (!_isInitSucceeded) {
        Util::instance()->SetBlindWhite(true);
        InternetFailPanel->SetActive(true);
        co_return;
    }
    // Replaces what KeepPopups left in `_popupinfo` with the ad whose turn it is, or with none
    // when the list is empty.
    _popupinfo = GetProperPopupInfo();
    // PopupImage decodes the stored file, so a broken one counts as absent and is fetched again.
    if (!_popupinfo || PopupImage()) co_return;
    const std::string name = PopupImageName();
    const std::string url = _popupinfo->url + _popupinfo->img;
    // Without a usable name or a web address nothing is fetched. DueHouseAd then finds no picture,
    // and the ad is passed over.
    if (!name.empty() && Url::IsWeb(url)) co_await DownloadPopupImage(name, url);
}

// Turns the server's callback into something a routine can wait for. The flag tells just that an
// answer came; whether it was a good one is read from `initResponse`, which is null after a
// failure.
Routine MainSceneCommunicateManager::CInitRequestToServer(Callback<bool> callback) {
    const Ref<ServerManager> server = ServerManager::Instance();
    _isInitAnswered = false;
    server->InitRequest({this, [this] { _isInitAnswered = true; }});
    co_await Until([this] { return _isInitAnswered; });
    callback(server->initResponse() != nullptr);
}

// Nothing in here suspends, so although `_isParsed` is set first, the waiting RpcMainInfo goes on
// with the fields and lists already filled. After a failure they keep what they had, and the reply
// is not touched.
void MainSceneCommunicateManager::ParseReply(bool isSuccess) {
    _isInitSucceeded = isSuccess;
    _isParsed = true;
    if (!isSuccess) return;

    const Reply<InitResponse> reply = ServerManager::Instance()->initResponse();
    isUsePopUp = true;
    youtube_link = reply->youtube_info.link;
    youtube_img = reply->youtube_info.img;
    packageName << reply->more_info.package;
    appImgInfo << reply->more_info.icon;
    _popup_period = reply->popup_period;
    // The house ad is timed by this clock rather than by the device's, so changing the date on the
    // device does not bring the ad back sooner.
    _server_time = reply->time;
    KeepNotices();
    KeepPopups();

    // Offline, and whenever the server names nothing, these would lead nowhere.
    moreAppThumbsImage->object->GetComponentInParent<CustomButton>()->object->SetActive(!packageName.str().empty());
    youtubeThumbsImage->object->GetComponentInParent<CustomButton>()->object->SetActive(Url::IsWeb(youtube_link));
}

// Two values are stored for a notice, under its `tbl_key`: the `fix_date` last seen and the time
// it was last shown. A changed `fix_date` makes the notice due at once; otherwise its interval has
// to pass first.
void MainSceneCommunicateManager::KeepNotices() {
    _eventInfoList.clear();
    const int64_t now = Application::UnixMilliseconds();
    for (const auto& event : ServerManager::Instance()->initResponse()->event_info) {
        const std::string fix = std::to_string(event.fix_date);
        const std::string resetKey = AFFILIATE_RESET_TIME_KEY + event.tbl_key;
        const std::string lastKey = AFFILIATE_LAST_SHOW_TIME + event.tbl_key;
        bool isDue = true;
        if (fix != Preferences::GetString(resetKey, "-1")) {
            // The old showing belongs to the former `fix_date`, so it must not count against the
            // new one.
            Preferences::DeleteKey(lastKey);
            Preferences::SetString(resetKey, fix);
        } else {
            // The clock is in milliseconds, and so is the interval. With an interval of 60000, a
            // notice shown exactly 60000 ms ago still waits, and one shown 60001 ms ago is due.
            isDue = Difference(now, StoredNumber(lastKey).value_or(now)) > event.interval;
        }
        if (isDue) {
            _eventInfoList.push_back({event.tbl_key, event.event_name, event.interval, event.event_link, event.img_url,
                                      event.btn_text, fix});
        }
    }
}

void MainSceneCommunicateManager::KeepPopups() {
    _popupInfoList.clear();
    for (const auto& popup : ServerManager::Instance()->initResponse()->popup_list) {
        // An app does not advertise itself, and an entry without a package would have no store
        // page to open.
        if (popup.package.empty() || popup.package == ServerManager::PackageName()) continue;
        // The package goes in twice: popup_call opens the store page with one copy, and the other
        // goes to the log.
        _popupinfo = _popupInfoList.emplace_back(StructInfo::PopupInfo{
            static_cast<int>(StructInfo::PopupKind::APP), popup.package, popup.package, popup.img_url, popup.img,
            popup.img_text, popup.view_order, std::to_string(popup.fix_date)});
    }
    // The check reads the front of the list, so the list must not be empty.
    if (!_popupInfoList.empty()) CheckPopUpResetTime();
}

void MainSceneCommunicateManager::CheckPopUpResetTime() {
    // This is the first ad in the server's order, because GetProperPopupInfo sorts the list later.
    // Its date stands for the whole list.
    const std::string& fix = _popupInfoList.front().fix_date;
    if (fix == Preferences::GetString(POPUP_RESET_TIME_KEY, "-1")) return;
    // Without a stored time the ad counts as long overdue, which also lifts a stored NEVER.
    // Without an index the turn goes back to the first ad.
    Preferences::DeleteKey(POPUP_TIME_KEY);
    Preferences::DeleteKey(TOVAN_POPUP_SHOW_IDX_KEY);
    Preferences::SetString(POPUP_RESET_TIME_KEY, fix);
}

std::optional<StructInfo::PopupInfo> MainSceneCommunicateManager::GetProperPopupInfo() {
    if (_popupInfoList.empty()) return std::nullopt;
    // The stored index counts places in this sorted list. Ads with an equal `view_order` keep the
    // server's order, so the turn stays the same from one start to the next.
    std::ranges::stable_sort(_popupInfoList, std::less(), &StructInfo::PopupInfo::view_order);
    int index = Preferences::GetInt(TOVAN_POPUP_SHOW_IDX_KEY, 0);
    // The stored index may point past the end, after the last ad or when the list has become
    // shorter. With three ads the stored values 0, 1 and 2 pick those places, and 3 starts again
    // at 0.
    if (index < 0 || index >= std::ssize(_popupInfoList)) index = 0;
    // The turn moves on with the choice, even if the ad then turns out not to be due.
    Preferences::SetInt(TOVAN_POPUP_SHOW_IDX_KEY, index + 1);
    return _popupInfoList[index];
}

std::string MainSceneCommunicateManager::PopupImageName() const {
    if (!_popupinfo) return {};
    std::string name = Util::get_img_name(_popupinfo->url + _popupinfo->img);
    // The name is made from what the server sent, so it is checked before PopupImage and
    // DownloadPopupImage use it for a file in the data folder.
    return DataFolder::IsUsableName(name) ? name : std::string();
}

Asset<Texture> MainSceneCommunicateManager::PopupImage() const {
    const std::string name = PopupImageName();
    return name.empty() ? nullptr : Util::get_texture(DataFolder::PathOf(name));
}

// The texts are taken by value: the routine outlives the call, and references could dangle once it
// has suspended.
Routine MainSceneCommunicateManager::DownloadPopupImage(std::string name, std::string url) {
    const HttpRequest request = HttpRequest::Get(url);
    co_await request.Done();
    if (request->Failed()) co_return;
    // A request can succeed and still bring something else, such as an error page. Decoding first
    // keeps that out of the file.
    if (!Texture::Decode(request->body)) {
        Log::Warning("The house ad {} is no picture", url);
        co_return;
    }
    DataFolder::Write(name, request->body);
}

// The fetches run one after another, and their results are dropped here: the point is that the
// cache holds the pictures when the buttons and cells ask for them.
Routine MainSceneCommunicateManager::LoadCacheImage() {
    const Ref<WebTextureCache> cache = WebTextureCache::Instance(CACHE_NAME);
    if (Url::IsWeb(appImgInfo.str())) co_await cache->GetTexture(appImgInfo.str());
    for (const StructInfo::YoutubeInfo& video : youtubeList) {
        const std::string url = video.useThumb ? video.imgURL + video.imgName : video.originImgUrl;
        if (Url::IsWeb(url)) co_await cache->GetTexture(url);
    }
}

Routine MainSceneCommunicateManager::ShowThumbnail(std::string url, Ref<Image> button, float size) {
    if (!Url::IsWeb(url)) co_return;
    co_await WebTextureCache::Instance(CACHE_NAME)
        ->GetTexture(url, {this, [button, size](const Asset<Texture>& picture) {
                               // When no picture could be had, the button keeps the sprite it was
                               // set up with.
                               if (picture) button->sprite = Util::ToSprite(Util::ResizeTexture(picture, Vec2(size)));
                           }});
}

void MainSceneCommunicateManager::SetUpdate() {
    updatePanel->SetActive(true);
    const Ref<SceneObject> confirm = updatePanel->Child(UPDATE_CONFIRM);
    confirm->Child(0)->GetComponent<Text>()->SetText(Util::instance()->PopupText(Util::POPUP_COMMON::Confirm));
    updatePanel->Child(UPDATE_TEXT)
        ->GetComponent<Text>()
        ->SetText(Util::instance()->PopupText(Util::POPUP_TEXT::Update));
    ClickOf(confirm).Listen(this, &MainSceneCommunicateManager::OpenStoreAndQuit);
}

// The old version ends here, so the player comes back through the store or meets the update panel
// again.
void MainSceneCommunicateManager::OpenStoreAndQuit() {
    Addresses::OpenStorePage(ServerManager::PackageName());
    Application::Quit();
}

// Shows the due notices one by one, then the house ad if it is due. The routine and AnswerNotice
// work in turns: the routine opens a notice and sleeps, and the answer lowers `_eventCount` and
// wakes it.
Routine MainSceneCommunicateManager::Show_popup() {
    Util::instance()->SetBlindWhite(true);
    const int count = static_cast<int>(_eventInfoList.size());
    _eventCount = count;
    while (_eventCount > 0) {
        // The count runs down while the index runs up: with three notices, counts of 3, 2 and 1
        // give the indices 0, 1 and 2.
        const int index = count - _eventCount;
        const StructInfo::Event_Info& notice = _eventInfoList[index];
        // Still true from the last answer, this would let the wait below pass at once.
        _isNextEvent = false;
        // Stored before the picture is fetched, so the interval runs from here whether or not the
        // notice is answered.
        Preferences::SetString(AFFILIATE_LAST_SHOW_TIME + notice.tbl_key,
                               std::to_string(Application::UnixMilliseconds()));
        const Callback<Asset<Texture>> show{
            this, [this, index](const Asset<Texture>& picture) { ShowNotice(index, picture); }};
        if (Url::IsWeb(notice.img_url)) {
            Util::instance()->DownloadTexture(notice.img_url, show);
        } else {
            show(nullptr);
        }
        co_await Until([this] { return _isNextEvent; });
    }
    HideNotice();
    if (const Asset<Texture> picture = DueHouseAd()) ShowHouseAd(picture);
}

void MainSceneCommunicateManager::ShowNotice(int index, const Asset<Texture>& picture) {
    const StructInfo::Event_Info& notice = _eventInfoList[index];
    ServerManager::Instance()->LogEventRequest(notice.event_name, "show");
    _shownNotice = index;
    OpenNoticePanel(
        picture, "", notice.btn_text, false, [this, index] { AnswerNotice(index, false); },
        [this, index] { AnswerNotice(index, true); });
}

void MainSceneCommunicateManager::AnswerNotice(int index, bool isFollowed) {
    // The buttons keep their handlers after an answer until the next notice opens, which may first
    // have to fetch its picture. Further taps in that time carry an index that no longer shows,
    // and would otherwise lower the count twice.
    if (index < 0 || index != _shownNotice) return;
    if (isFollowed) {
        // Following does not finish the notice. It stays open behind the gate, so a child who
        // fails the gate can still close it; FollowNotice finishes it.
        _eventLink = _eventInfoList[index].event_link;
        _eventName = _eventInfoList[index].event_name;
        ParentGateCall(static_cast<int>(ParentGate_Callback::AffiliateEvent));
        return;
    }
    _shownNotice = -1;
    --_eventCount;
    _isNextEvent = true;
}

void MainSceneCommunicateManager::FollowNotice() {
    // The notice may have been closed, or another may have opened, since the gate was shown. The
    // link tells whether it is still the same one.
    if (_shownNotice < 0 || _eventInfoList[_shownNotice].event_link != _eventLink) return;
    if (Url::IsWeb(_eventLink)) Application::OpenUrl(_eventLink);
    ServerManager::Instance()->LogEventRequest(_eventName, "click");
    // Once followed, the notice ends just as a closed one does, and the next may open.
    AnswerNotice(_shownNotice, false);
}

Asset<Texture> MainSceneCommunicateManager::DueHouseAd() const {
    // An ad with no stored time counts as shown in 1970, so the period has long passed.
    const int64_t shownAt = StoredNumber(POPUP_TIME_KEY).value_or(0);
    if (shownAt == NEVER || _popupInfoList.empty()) return nullptr;
    Asset<Texture> picture = PopupImage();
    if (!picture) return nullptr;
    // Whole seconds are compared, rounded down. With a period of 24 hours the limit is 86400 s:
    // 86399999 ms gives 86399 and is too early, 86400000 ms is due. The cast below keeps the
    // product from overflowing an int.
    const int64_t secondsSince = Difference(_server_time, shownAt) / MILLISECONDS_PER_SECOND;
    return secondsSince >= static_cast<int64_t>(_popup_period) * SECONDS_PER_HOUR ? picture : nullptr;
}

void MainSceneCommunicateManager::ShowHouseAd(const Asset<Texture>& picture) {
    // `_popupinfo` is set here, because DueHouseAd has no picture to return without it.
    ServerManager::Instance()->LogShowRequest(0, 0, 0, 1, _popupinfo->packageName);
    const bool isKorean = Util::instance()->isKorean();
    OpenNoticePanel(
        picture, _popupinfo->text, isKorean ? "앱스토어 가기" : "Go to Store", true, [this] { popup_call(false); },
        [this] { ParentGateCall(static_cast<int>(ParentGate_Callback::ShowAppPage)); });
}

void MainSceneCommunicateManager::popup_call(bool is_click) {
    // An answer that comes when the panel has already gone must not move the stored time.
    if (!noticePanel->IsActiveSelf() || !_popupinfo) return;
    // The period starts when the ad is answered, not when it opens: an ad left unanswered as the
    // app ends is due again at the next start. The time stored is the one of this entry's reply.
    Preferences::SetString(POPUP_TIME_KEY, std::to_string(_server_time));
    if (is_click && _popupinfo->kind == static_cast<int>(StructInfo::PopupKind::APP)) {
        NativeManager::NativeBridge()->ShowAppPage(_popupinfo->action);
        ServerManager::Instance()->LogClickRequest(0, 0, 0, 1, _popupinfo->packageName);
    }
    HideNotice();
}

void MainSceneCommunicateManager::HideNotice() {
    noticePanel->SetActive(false);
}

void MainSceneCommunicateManager::OpenNoticePanel(const Asset<Texture>& picture, const std::string& text,
                                                  const std::string& confirm, bool isStore, std::function<void()> close,
                                                  std::function<void()> action) {
    noticePanel->SetActive(true);
    const Ref<SceneObject> layer = noticePanel->Find("layer");
    // A tap meant for the last notice, or one made while this one grows in, must not answer it.
    ClickOf(layer->Child(NOTICE_CLOSE)).Clear();
    ClickOf(layer->Child(NOTICE_ACTION)).Clear();

    const Ref<SceneObject> frame = layer->Child(NOTICE_PICTURE);
    frame->SetActive(!!picture);
    // A notice whose picture could not be had shows one of ours rather than an empty panel.
    layer->Find("no-picture")->SetActive(!picture);
    layer->Find("action/picture")->SetActive(isStore);
    layer->Find("action/link")->SetActive(!isStore);
    if (picture) {
        frame->GetComponent<RawImage>()->texture = picture;
        const Vec2 size = picture->Size();
        // The smallest ratio wins, so the proportions hold and neither side exceeds the room:
        // 1520x420 gives 0.5 and shows at 760x210, while 380x210 gives 1 and keeps its size.
        const float fit = std::min({1.f, NOTICE_PICTURE_ROOM.x / size.x, NOTICE_PICTURE_ROOM.y / size.y});
        RectTransform::Of(frame)->SetSize(size * fit);
    }
    layer->Child(NOTICE_TEXT)->GetComponent<Text>()->SetText(text);
    noticeConfirm->SetText(confirm);
    layer->SetLocalScale(NOTICE_START_SCALE);
    // The handlers are copied into the callback, as this function has long returned when the
    // growing ends.
    Animate(layer).Scale(1).Over(NOTICE_GROW_SECONDS, Ease::OutBack).OnComplete(this, [this, layer, close, action] {
        ClickOf(layer->Child(NOTICE_CLOSE)).Listen(this, close);
        ClickOf(layer->Child(NOTICE_ACTION)).Listen(this, action);
    });
}

Routine MainSceneCommunicateManager::MoreAppRoutine() {
    // The exchange sets the flag and returns its old value in one step, so a second tap during the
    // wait ends here. The flag is shared with YoutubeRoutine.
    if (std::exchange(_isTouchCall, true)) co_return;
    SoundController::PlayCommonSound(CommonSound::eff_btn);
    Punch(moreAppThumbsImage);
    // Lets the button finish its spring before another app may cover the screen.
    co_await Seconds(PUNCH_SECONDS);
    Log::Info("more app call");
    NativeManager::NativeBridge()->MoreApp(packageName.str());
    Log::Info("packageName{}", packageName.str());
    ServerManager::Instance()->LogClickRequest(1, 0, 0, 0, packageName.str());
    _isTouchCall = false;
}

Routine MainSceneCommunicateManager::YoutubeRoutine() {
    Log::Info("more call 1111111111111");
    if (std::exchange(_isTouchCall, true)) co_return;
    Log::Info("more call 22222222222222");
    SoundController::PlayCommonSound(CommonSound::eff_btn);
    Punch(youtubeThumbsImage);
    Log::Info("more call 3333333333333");
    co_await Seconds(PUNCH_SECONDS);
    Log::Info("more call 4444444444444");
    Log::Info("youtube_link: {}", youtube_link);
    if (Url::IsWeb(youtube_link)) {
        NativeManager::NativeBridge()->ShowYoutube(youtube_link);
        ServerManager::Instance()->LogClickRequest(1, 0, 0, 0, "youtube");
    }
    // Cleared outside the check of the link, since an unusable link would otherwise leave both
    // buttons dead.
    _isTouchCall = false;
}

void MainSceneCommunicateManager::Punch(Ref<Image> button) {
    // The thumbnail lies inside the button, so it is the parent that is animated and the frame
    // moves with the picture.
    const Ref<SceneObject> pressed = button->object->GetComponentInParent<CustomButton>()->object;
    Animate(pressed).PunchScale(PUNCH, 0, 1).Over(PUNCH_SECONDS);
}
