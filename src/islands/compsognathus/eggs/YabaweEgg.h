#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"

/// Who waits inside an egg. The value is also the number of that character's child in the egg's holder.
enum class EGG_CHARACTER_TYPE { NONE = -1, COMPSOG = 0, TUBALO = 1, SIFFA = 2, DRISK = 3, LENGHT = 4 };

namespace TovanGameQel {

/// One egg of the shell game: a lid and a lower shell around a character, a shadow, and a touch target that its
/// caller unlocks. A tap opens it.
class YabaweEgg : public Component {
public:
    /// Child k is the character of `EGG_CHARACTER_TYPE` k.
    Ref<SceneObject> _eggCharacter;
    Ref<SceneObject> _eggTopObj;
    Ref<SceneObject> _eggBodyObj;
    Ref<SceneObject> _eggShadowObj;
    Asset<SoundScData> soundScData;
    /// Raised when a tap opens the egg.
    Callback<Ref<YabaweEgg>> OnOpenEgg;
    /// Rewound when the lid is put back; may be empty.
    Ref<TweenAnimation> eggTopDropTween;
    /// Raised when an opened egg shows the compsognathus.
    Action OnAnswer;

    void SetCharater(int type);
    EGG_CHARACTER_TYPE Character() const { return _eEggChracterType; }
    void LockTouch();
    void UnlockTouch();
    bool IsLocked() const { return !_userInput->IsEnabled(); }
    bool IsOpen() const { return _bOpen; }
    /// The compsognathus jumps into its egg, which closes; then `endCallback`.
    void HideInEgg(Action endCallback);
    void OpenEgg();
    void OnClickEgg(const UserInputEventData& touch);
    /// Shows the character after a wrong pick; the argument is not read.
    void OpenEggWithFail(Ref<SceneObject> eggObj);
    /// The shell fades away and the character celebrates.
    void OpenEggWithEnding();
    /// Closes the egg again over its hidden character.
    void RewindEggTop();

private:
    void Awake() override;
    void Shake(Action then);
    void LiftLid();
    void RevealByTap();
    void RevealAfterFail();
    void Rise(float localY);
    Ref<Transform> Holder() const { return _eggCharacter; }

    EGG_CHARACTER_TYPE _eEggChracterType = EGG_CHARACTER_TYPE::NONE;
    Ref<SkeletonView> _characterSpine;
    Ref<UserInput> _userInput;
    bool _bOpen = false;
    /// The running shake of an opening.
    Tween seqOpenEgg;

    COMPONENT(YabaweEgg, _eggCharacter, _eggTopObj, _eggBodyObj, _eggShadowObj, soundScData, eggTopDropTween,
              OnClickEgg)
};

}  // namespace TovanGameQel
