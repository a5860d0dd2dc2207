#pragma once

#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "module/privacy/ParentGate.h"
#include "module/web/StructInfo.h"
#include "module/web/VideoGateHolder.h"
#include "shell/stages/PopUpPanel.h"

class CellController;
class LoadingSpriteChanger;
class MainSceneGameManager;

/// Frames the carousel of the main scene: the title splash, the settings, the exit popup and the back key, and what
/// the promotion server sends, which is the maker's other apps, a video, notices, house ads and a forced update.
/// Whatever leads out of the game waits behind the parental gate. See `shell/main/shell`.
class MainSceneCommunicateManager : public VideoGateHolder {
public:
    /// What passing the parental gate leads to.
    enum class ParentGate_Callback {
        None = -1,
        VideoCell = 1,
        Setting = 2,
        MoreApp = 3,
        ShowAppPage = 4,
        AffiliateEvent = 5,
        Length = 6
    };

    static constexpr float MOREAPP_ICON_SIZE = 94.0f;
    static constexpr float YOUTUBE_ICON_SIZE = 104.0f;
    static constexpr char POPUP_RESET_TIME_KEY[] = "popup_reset_time_info";
    static constexpr char TOVAN_POPUP_SHOW_IDX_KEY[] = "popup_prev_idx";
    static constexpr char POPUP_TIME_KEY[] = "PopupTime";
    static constexpr char AFFILIATE_RESET_TIME_KEY[] = "affilate_reset_time_key_";
    static constexpr char AFFILIATE_LAST_SHOW_TIME[] = "affilate_last_show_time_";

    // These last across scenes.

    /// The title splash has been shown in this process.
    static bool _firstStarted;
    /// The language has just been switched, so the splash is due again.
    static bool _languageChanged;
    /// A `PopUpPanel` shows, in whichever scene.
    static bool isPopupState;

    ParentGate_Callback parentGate_state = ParentGate_Callback::None;

    /// Opens or closes the settings.
    void Setting_Call();
    /// True mutes the effects, false lets them sound again.
    void EffectSoundOnOff(bool isOn);
    /// True mutes the music, false lets it play again.
    void BGMSoundOnOff(bool isOn);
    void Privacy_call();
    /// Loads the main scene anew, with the carousel at its start.
    void GameRestart();
    /// Shows the gate, whose success runs the action of that `ParentGate_Callback`.
    Ref<ParentGate> ParentGateCall(int parentGateType);
    /// Runs the action that the gate was shown for.
    void PopupCall();
    void ShowingPopUpChange() { isShowingPopUp = !isShowingPopUp; }
    void ExpectVideoCellGate() override { parentGate_state = ParentGate_Callback::VideoCell; }
    void SplashImage();
    /// The internet-fail panel's button: it ends the app.
    void InternetFailButton();

private:
    void Awake() override;
    void Start() override { StartRoutine(StartSequence()); }
    void Update() override;

    Routine StartSequence();
    void SetFailureTexts();
    void CreateSettingPopup();
    void DrawSoundRows();
    void WireSettingPopup();
    void WireMainButtons();
    void ShowLanguageBox(bool isShown);
    void ChooseLanguage(bool korean);
    void OnBackKey();
    /// The flags follow what is on the screen, so that the back key always closes what the child sees.
    void FollowPopups();
    /// The settings popup's row of that index.
    Ref<SceneObject> SettingRow(int index) const;

    // The server's content, in MainSceneCommunicateManagerContent.cpp.

    Routine ContentSequence();
    Routine RpcMainInfo();
    Routine CInitRequestToServer(Callback<bool> callback);
    void ParseReply(bool isSuccess);
    void KeepNotices();
    void KeepPopups();
    Routine DownloadPopupImage(std::string name, std::string url);
    Routine LoadCacheImage();
    Routine ShowThumbnail(std::string url, Ref<Image> button, float size);
    std::optional<StructInfo::PopupInfo> GetProperPopupInfo();
    void CheckPopUpResetTime();
    void SetUpdate();
    void OpenStoreAndQuit();
    Routine Show_popup();
    void ShowNotice(int index, const Asset<Texture>& picture);
    void AnswerNotice(int index, bool isFollowed);
    /// The house ad's picture when the ad is due; none otherwise.
    Asset<Texture> DueHouseAd() const;
    void ShowHouseAd(const Asset<Texture>& picture);
    void popup_call(bool is_click);
    void FollowNotice();
    void HideNotice();
    /// Shows the notice panel with its picture and texts, growing in. Its button shows a bag when it leads to a store,
    /// and an arrow when it opens a page. Its two buttons answer with `close` and `action` once it has grown in.
    void OpenNoticePanel(const Asset<Texture>& picture, const std::string& text, const std::string& confirm,
                         bool isStore, std::function<void()> close, std::function<void()> action);
    void More_call() { StartRoutine(MoreAppRoutine()); }
    void Youtube_call() { StartRoutine(YoutubeRoutine()); }
    Routine MoreAppRoutine();
    Routine YoutubeRoutine();
    /// The button shrinks and springs back as it answers the tap.
    void Punch(Ref<Image> button);
    /// The file of the popup's picture, if that has been stored whole; empty for an unusable name.
    std::string PopupImageName() const;
    /// That picture, read and decoded; none when it is absent or broken.
    Asset<Texture> PopupImage() const;

    // Set in content.

    Ref<MainSceneGameManager> mainSceneGameManager;
    Asset<AudioClip> mainTitleNarr;
    Asset<AudioClip> mainTitleNarrEng;
    /// Read with the scene, on the loader thread, rather than in its first frame.
    Template<> settingsKorean, settingsEnglish, splashKorean, splashEnglish;
    /// Holds the splash and the settings popup.
    Ref<Transform> frontPanel;
    /// Holds the blind, over the splash.
    Ref<Transform> FadePanel;
    /// The exit popup.
    Ref<PopUpPanel> popUpPanel;
    /// May be empty; then the settings popup's own box is used.
    Ref<SceneObject> popUpSettingPanel_changeBox;
    Ref<LoadingSpriteChanger> loadingPanel;
    Ref<SceneObject> InternetFailPanel;
    Ref<Text> InternetFailTxt;
    Ref<Text> InternetFailConfirmTxt;
    Ref<Text> GameExitTxt;
    Ref<SceneObject> updatePanel;
    /// The house ads and the notices. Its child "layer" holds the picture, the close button, a text and the action
    /// button, in this order.
    Ref<SceneObject> noticePanel;
    /// The action button's label.
    Ref<Text> noticeConfirm;
    Ref<CustomButton> settingBtn;
    Ref<CustomButton> startBtn;
    Ref<Image> moreAppThumbsImage;
    Ref<Image> youtubeThumbsImage;
    Ref<ParentGate> parentGate;
    Ref<CellController> cellController;

    // The shell's state.

    bool _isLanguageChangeBox = false;
    /// The exit popup shows.
    bool isShowingPopUp = false;
    bool isShowingPopUpSetting = false;
    bool isShowingPopUpParentGate = false;
    Ref<SceneObject> popUpSettingPanel;
    Ref<SceneObject> IntroImg;

    // What this entry has from the server.

    std::ostringstream packageName;
    std::ostringstream appImgInfo;
    std::string youtube_link;
    std::string youtube_img;
    /// In hours.
    int _popup_period = 0;
    /// In Unix milliseconds.
    int64_t _server_time = 0;
    bool isUsePopUp = false;
    /// One tap on either button is answered at a time.
    bool _isTouchCall = false;
    int _eventCount = 0;
    bool _isNextEvent = false;
    /// The notice that shows, and whether it has been answered; -1 while none shows.
    int _shownNotice = -1;
    std::vector<StructInfo::YoutubeInfo> youtubeList;
    std::vector<StructInfo::PopupInfo> _popupInfoList;
    std::optional<StructInfo::PopupInfo> _popupinfo;
    std::vector<StructInfo::Event_Info> _eventInfoList;
    /// Of the notice that the gate stands before.
    std::string _eventLink;
    std::string _eventName;
    bool _isInitAnswered = false;
    bool _isParsed = false;
    bool _isInitSucceeded = false;

    COMPONENT(MainSceneCommunicateManager, mainSceneGameManager, mainTitleNarr, mainTitleNarrEng, settingsKorean,
              settingsEnglish, splashKorean, splashEnglish, frontPanel, FadePanel, popUpPanel,
              popUpSettingPanel_changeBox, loadingPanel, InternetFailPanel, InternetFailTxt, InternetFailConfirmTxt,
              GameExitTxt, updatePanel, noticePanel, noticeConfirm, settingBtn, startBtn, moreAppThumbsImage,
              youtubeThumbsImage, parentGate, cellController, Setting_Call, EffectSoundOnOff, BGMSoundOnOff,
              Privacy_call, GameRestart, ParentGateCall, PopupCall, ShowingPopUpChange, SplashImage, InternetFailButton)
};
