#pragma once

#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/SpriteView.h"
#include "engine/graphics/Text.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Image.h"
#include "foundation/core/Constants.h"
#include "foundation/widgets/CustomButton.h"
#include "module/web/PackageInfo.h"
#include "module/web/StructInfo.h"
#include "module/web/VideoGateHolder.h"

class CellController;
class LoadingSpriteChanger;
class PopUpPanel;

/// The title screen of one dinosaur: its island's title, the dinosaur to touch, a row of videos and an entry for the
/// maker's other apps as the package-info server names them, and a start button that narrates, fades out and loads
/// the dinosaur's own scene, named "0", its number and its name. Without a package-info server it shows what it has
/// without the rows. See `shell/title/Title`.
class CommonMain : public VideoGateHolder {
public:
    /// The companion who narrates the start for Microraptor.
    enum class EcharacterName { ottu = 0, siffa = 1 };

    /// These last across scenes. Nothing else sets the dinosaur, and nothing reads the companion.
    static Constants::DinosaurType EcurrentDinosaurName;
    static EcharacterName characterName;

    /// The scene that the start button loads.
    static std::string SceneName();

    /// The start button's action. A second press does nothing.
    void ReadyForLoadScene();
    /// The dinosaur's touch action.
    void CharacterTouch();
    /// Activates the prepared scene.
    void LoadScene();
    /// Asks the package-info server and keeps what it answers. A failure shows the failure panel.
    Routine RpcMainInfo(std::string pack_name, int os_type);

    /// Logs the time scale.
    void T1();
    /// Sets the time scale to 1.
    void T2();
    void ShowingPopUpChange() { isShowingPopUp = !isShowingPopUp; }
    /// The failure panel's button: it ends the app.
    void InternetFailButton();
    /// A flip-book of the background, which the screen does not start.
    Routine BackGroundSpriteChanger();
    void ExpectVideoCellGate() override {}

    bool IsLoadingCompleted() const { return _isLoadingCompleted; }
    const std::vector<StructInfo::YoutubeInfo>& YoutubeList() const { return youtubeList; }
    std::string PackageName() const { return packageName.str(); }
    std::string AppName() const { return appName.str(); }
    std::string AppImgInfo() const { return appImgInfo.str(); }

private:
    void Awake() override;
    void Start() override { StartRoutine(StartScene()); }
    void Update() override;

    Routine StartScene();
    Routine StartRoutineOfButton();
    void FailRequest(const std::string& error);
    void Keep(const PackageInfo& info);
    Routine PrefetchPictures();
    Routine ShowMoreAppPicture();
    Routine ShowThumbnail(size_t index);
    static std::string ThumbnailUrl(const StructInfo::YoutubeInfo& video);

    // Set in content.

    Ref<SceneObject> mainPanel;
    Ref<SceneObject> buttonPanel;
    Ref<SceneObject> videoPanel;
    Ref<LoadingSpriteChanger> loadingPanel;
    Ref<SceneObject> InternetFailPanel;
    Ref<Text> InternetFailTxt;
    Ref<Text> InternetFailConfirmTxt;
    Ref<PopUpPanel> popUpPanel;
    Ref<Text> GameExitTxt;
    Asset<SkeletonData> spineAnimationData;
    /// By language.
    Asset<Sprite> titleSprite;
    Asset<Sprite> titleSpriteEng;
    /// The picture on the button for the maker's other apps.
    Ref<Image> moreAppThumbsImage;
    Ref<CustomButton> moreAppButton;
    Ref<CustomButton> startIcon;
    Ref<CellController> cellController;
    std::vector<Asset<AudioClip>> dinosaurTouchSoundclip;
    Asset<AudioClip> backgroundSoundClip;
    /// By language; for Microraptor one for each companion.
    std::vector<Asset<AudioClip>> narr_main_clip;
    std::vector<Asset<AudioClip>> narr_main_clip_eng;
    /// Lets the screen contact the server.
    bool networkState = true;
    Ref<SpriteView> spriteChanagerRenderer;
    std::vector<Asset<Sprite>> backGroundSwapSprite;

    // Defaults that content may change, in units within `mainPanel`.
    Vec2 spineInitPos{548, 360};
    int spineSortingOrder = 10;
    Vec2 titleInitPos{757, 648};
    int titleSortingOrder = 10;
    int dinosaurTouchSoundID = -1;

    // What the screen holds while it runs.

    Ref<SkeletonView> spineAnimation;
    std::vector<StructInfo::YoutubeInfo> youtubeList;
    std::ostringstream packageName;
    std::ostringstream appName;
    std::ostringstream appImgInfo;
    // The reply's switches; nothing reads them.
    bool isUseYouTube = false;
    bool isUseMutiLan = false;
    bool isUseMoreApp = false;
    bool isUsePopUp = false;
    bool _isLoadingCompleted = false;
    bool isLoadScene = false;
    bool isStartButtonDown = false;
    /// The exit popup shows.
    bool isShowingPopUp = false;

    COMPONENT(CommonMain, mainPanel, buttonPanel, videoPanel, loadingPanel, InternetFailPanel, InternetFailTxt,
              InternetFailConfirmTxt, popUpPanel, GameExitTxt, spineAnimationData, titleSprite, titleSpriteEng,
              moreAppThumbsImage, moreAppButton, startIcon, cellController, dinosaurTouchSoundclip, backgroundSoundClip,
              narr_main_clip, narr_main_clip_eng, networkState, spriteChanagerRenderer, backGroundSwapSprite,
              titleInitPos, titleSortingOrder, spineSortingOrder, ReadyForLoadScene, CharacterTouch, T1, T2,
              ShowingPopUpChange, InternetFailButton)
};
