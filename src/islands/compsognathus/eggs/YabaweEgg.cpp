/*
 * Plays one egg through its cycle: it takes in a character, shakes and opens, and is rewound for
 * the next play. A tap and the reveal after a wrong pick share the shake and the lid's flight, but
 * just the tap reports to the game through OnOpenEgg and OnAnswer. SetCharater must come first,
 * because hiding and revealing depend on the type and skeleton it stores. RewindEggTop must run
 * between an opening and the next tap, as _bOpen blocks taps until then.
 */
#include "islands/compsognathus/eggs/YabaweEgg.h"

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/compsognathus/CompsognathusConst.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace TovanGameQel {

namespace {

constexpr float SHAKE_SECONDS = 1;
constexpr Vec2 SHAKE_STRENGTH{10, 10};
constexpr int SHAKE_VIBRATO = 5;
constexpr float SHAKE_RANDOMNESS = 45;
/// The lid flies up off the screen.
constexpr float LID_FLIGHT_Y = 2000;
constexpr float OPEN_SECONDS = 0.5f;
/// How far out of its shell a character rises: the compsognathus stands up in it, a friend peeks out.
constexpr float COMPSOG_RISE_Y = 30;
constexpr float FRIEND_RISE_Y = 110;
/// Inside a closed egg.
constexpr Vec2 HIDDEN_PLACE{0, -47};
constexpr float FRIEND_SCALE = 0.62f;
/// Where the compsognathus stands before it jumps in.
constexpr Vec2 BESIDE_EGG{1, 1};

}  // namespace

// The egg starts locked and stays so until the game unlocks it after the swaps.
void YabaweEgg::Awake() {
    _userInput = GetComponent<UserInput>();
    _userInput->onReleased.Listen(this, &YabaweEgg::OnClickEgg);
    LockTouch();
}

void YabaweEgg::SetCharater(int type) {
    _eEggChracterType = static_cast<EGG_CHARACTER_TYPE>(type);
    // A type outside the children's range switches every character off and leaves _characterSpine
    // empty.
    for (int k = 0; k < _eggCharacter->ChildCount(); ++k) _eggCharacter->Child(k)->SetActive(k == type);
    _characterSpine = type >= 0 && type < _eggCharacter->ChildCount()
                          ? _eggCharacter->Child(type)->GetComponent<SkeletonView>()
                          : Ref<SkeletonView>();
}

void YabaweEgg::LockTouch() {
    _userInput->SetEnabled(false);
}

void YabaweEgg::UnlockTouch() {
    _userInput->SetEnabled(true);
}

void YabaweEgg::HideInEgg(Action endCallback) {
    if (_eEggChracterType != EGG_CHARACTER_TYPE::COMPSOG) {
        // The callback is dropped here, so a caller that waits for it to start the swaps would
        // wait forever.
        return Log::Error("콤프소그나투스 이외 캐릭터는 없는 액션입니다.");
    }
    Extensions::PlaySoundEffect(soundScData, "first");
    Holder()->SetLocalScale(1);
    Holder()->SetLocalPosition(BESIDE_EGG);
    _eggCharacter->SetActive(true);
    _eggShadowObj->SetActive(true);
    // Lid and shell stay hidden while the jump plays and appear when the clip completes, at which
    // point the character is switched off.
    _eggTopObj->SetActive(false);
    _eggBodyObj->SetActive(false);
    const Ref<TrackEntry> hide = _characterSpine->SetAnimation(CompsognathusConst::SGAME2_COMPSOG_ANI_HIDE, false);
    hide->onComplete.Listen(this, [this, endCallback] {
        _eggTopObj->SetActive(true);
        _eggBodyObj->SetActive(true);
        _eggCharacter->SetActive(false);
        Holder()->SetLocalScale(FRIEND_SCALE);
        endCallback();
    });
}

void YabaweEgg::OnClickEgg(const UserInputEventData& touch) {
    if (_bOpen) return;
    TovanEffect::instance()->ShowEffect(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
    OpenEgg();
}

// The game hears of the pick before the shake starts, so the other eggs are locked at once, while
// the character shows 1 s of tween time later.
void YabaweEgg::OpenEgg() {
    _bOpen = true;
    OnOpenEgg(Ref<YabaweEgg>(this));
    Shake({this, &YabaweEgg::RevealByTap});
}

// Neither sets _bOpen nor calls OnOpenEgg, so showing the answer is not taken for a pick.
void YabaweEgg::OpenEggWithFail(Ref<SceneObject> /*eggObj*/) {
    Shake({this, &YabaweEgg::RevealAfterFail});
}

// Join runs both shakes side by side, so `then` comes after 1 s, not 2. The lid has a shake of its
// own: after a wrong pick it hangs from the spot, where the egg's shake does not reach it.
void YabaweEgg::Shake(Action then) {
    seqOpenEgg.Kill();
    seqOpenEgg =
        Sequence(this)
            .Append(Animate(object).ShakePosition(SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Over(SHAKE_SECONDS))
            .Join(
                Animate(_eggTopObj).ShakePosition(SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS).Over(SHAKE_SECONDS))
            .Call(std::move(then));
}

// The character is switched on as the lid leaves and grows to full size in the same 0.5 s, for
// instance from a hidden friend's 0.62.
void YabaweEgg::LiftLid() {
    Animate(_eggTopObj).Y(LID_FLIGHT_Y).Over(OPEN_SECONDS, Ease::InSine).OnComplete(_eggTopObj, [lid = _eggTopObj] {
        lid->SetActive(false);
    });
    _eggCharacter->SetActive(true);
    Animate(Holder()).Scale(1).Over(OPEN_SECONDS, Ease::InSine);
}

void YabaweEgg::Rise(float localY) {
    Animate(Holder()).LocalY(localY).Over(OPEN_SECONDS, Ease::InSine);
}

void YabaweEgg::RevealByTap() {
    Extensions::PlaySoundEffect(soundScData, "up");
    LiftLid();
    switch (_eEggChracterType) {
        case EGG_CHARACTER_TYPE::COMPSOG:
            OnAnswer();
            TovanEffect::instance()->ShowBling(_eggCharacter->Position());
            _characterSpine->SetAnimation(CompsognathusConst::SGAME2_COMPSOG_ANI_HAPPY_SHORT, true);
            // Returns early because the compsognathus rises by its own height, to 30; the friends
            // share the rise to 110 below the switch.
            return Rise(COMPSOG_RISE_Y);
        case EGG_CHARACTER_TYPE::TUBALO:
            Extensions::PlaySoundEffect(soundScData, "wrong_tubalo");
            break;
        case EGG_CHARACTER_TYPE::SIFFA:
            Extensions::PlaySoundEffect(soundScData, "wrong_siffa");
            break;
        case EGG_CHARACTER_TYPE::DRISK:
            Extensions::PlaySoundEffect(soundScData, "wrong_drisk");
            break;
        default:
            Log::Warning("invalid enum type");
    }
    Rise(FRIEND_RISE_Y);
}

void YabaweEgg::RevealAfterFail() {
    LiftLid();
    if (_eEggChracterType == EGG_CHARACTER_TYPE::COMPSOG) {
        Extensions::PlaySoundEffect(soundScData, "wrong");
        _characterSpine->SetAnimation(CompsognathusConst::SGAME2_COMPSOG_ANI_SAD, true);
        return Rise(COMPSOG_RISE_Y);
    }
    Rise(FRIEND_RISE_Y);
}

void YabaweEgg::RewindEggTop() {
    // Whatever the opening left running ends here, so that the egg starts the next play clean.
    seqOpenEgg.Kill();
    // These tweens must end before the places are set, or a lid still in flight would overwrite
    // them on its next step.
    Tweens::KillTarget(_eggTopObj);
    Tweens::KillTarget(Holder());
    if (eggTopDropTween) eggTopDropTween->Rewind();
    // Takes the lid back from the spot it was hung on after a wrong pick; the lines below then
    // reset its whole local placement.
    _eggTopObj->SetParent(object, false);
    _eggTopObj->SetRotation(0);
    _eggTopObj->SetLocalPosition({0, 0});
    _eggTopObj->SetLocalScale(1);
    Holder()->SetLocalPosition(HIDDEN_PLACE);
    // Uses the type of the play that has just ended, so the rewind belongs before SetCharater
    // deals new ones.
    Holder()->SetLocalScale(_eEggChracterType == EGG_CHARACTER_TYPE::COMPSOG ? 1 : FRIEND_SCALE);
    _eggCharacter->SetActive(false);
    _eggTopObj->SetActive(true);
    _bOpen = false;
}

// Works for opened and closed eggs alike, since it places the character itself and fades lid,
// shell and shadow without a shake. The dance starts once the character has reached full size, the
// long one for the compsognathus and the short one for friends.
void YabaweEgg::OpenEggWithEnding() {
    Holder()->SetLocalPosition({0, 0});
    _eggCharacter->SetActive(true);
    for (const Ref<SceneObject>& part : {_eggTopObj, _eggBodyObj, _eggShadowObj})
        QelUtils::FadeChildren(part, 0, OPEN_SECONDS);
    Animate(Holder()).Scale(1).Over(OPEN_SECONDS).OnComplete(this, [this] {
        _characterSpine->SetAnimation(_eEggChracterType == EGG_CHARACTER_TYPE::COMPSOG
                                          ? CompsognathusConst::SGAME2_COMPSOG_ANI_HAPPY_LONG
                                          : CompsognathusConst::SGAME2_COMPSOG_ANI_HAPPY_SHORT,
                                      true);
    });
}

}  // namespace TovanGameQel
