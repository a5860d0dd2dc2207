#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "foundation/sound/SoundController.h"

class Burst;
class Drawable;
class Image;
class Sprite;
class SpriteView;

namespace Tovan {

/// The game's answers in pictures: stars for a success, twinkles for a finished stage, marks under the finger.
/// Every effect removes itself. Positions are world points.
///
///     TovanEffect::instance()->ShowBling(food->Position());
class TovanEffect : public Singleton<TovanEffect> {
public:
    /// The tint of an outline around each star or twinkle.
    enum class EffectColorType { None, Blue, Green, Yellow, Red, Purple, Gray };

    /// Nine stars times `count` fly about `distance` outwards after `delay` seconds; the sound comes at once.
    /// Gives the parent of the stars, which the caller may hang under something that moves.
    Ref<SceneObject> ShowBling(Vec2 position, bool withSound = true, float distance = 100, float scale = 1,
                               float delay = 0, float count = 1, EffectColorType edgeColor = EffectColorType::None);
    Ref<SceneObject> ShowBigBling(Vec2 position, bool withSound = true, float distance = 100, float scale = 1,
                                  float delay = 0, float count = 1, EffectColorType edgeColor = EffectColorType::None);
    void ShowBlingOnMousePos(bool withSound = true, float distance = 100, float scale = 1, float delay = 0,
                             float count = 1);
    /// A burst of any sprite. With `isDownAction` the copies leap about `height` up and drop.
    void ShowSpriteParticle(Vec2 position, Asset<Sprite> sprite, bool isDownAction = false, float height = 150,
                            bool withSound = true, float distance = 100, float scale = 1, float delay = 0,
                            float count = 1, EffectColorType edgeColor = EffectColorType::None);
    /// A row of five wobbling crosses times `count`. They do not travel and have no edge.
    void ShowFailParticle(Vec2 position, bool withSound = true, float distance = 100, float scale = 2, float delay = 0,
                          float count = 1, EffectColorType edgeColor = EffectColorType::None);

    /// Twinkles all over the screen for about two seconds, also across a scene change.
    void ShowTwinkle(bool withPlaySound = true);
    /// The field lies around the middle of the screen, whatever `centerPosition` is.
    void ShowTwinkle(Vec2 centerPosition, Vec2 activeSize, bool withPlaySound = true, float twincleScale = 1,
                     float delay = 0, float cntVal = 1, EffectColorType edgeColor = EffectColorType::None);

    /// Starts loading the effects' pictures and templates on a thread of its own, unless that has begun, so that the
    /// scene that first shows an effect does not wait for them.
    static void Prepare();

    /// Kills every tween of the whole game and removes the twinkles. Bursts in flight freeze until their scene goes.
    void KillAllEffect();

    /// The silent marks of a touch: with stars on an item, without on the background, a cross on a mistake.
    void ShowEffect(Vec2 position);
    void ShowEffectOnMousePos();
    void ShowEffectNoStar(Vec2 position, float localScale = 0.8f);
    /// Shows nothing for a touch outside the design screen.
    void ShowEffectNoStarOnMousePos(float localSccale = 0.8f);
    void ShowFailEffect(Vec2 position, float localScale = 1.5f);

    /// Pops an item of a gauge in, under a burst of stars.
    void ShowGageItemEffect(Ref<SpriteView> renderer);
    void ShowGageItemEffect(Ref<Image> image);

    void SetPressEnabled(bool b) { isPressEffectEnabled = b; }
    /// Starts a trail of stars, which follows the finger until shortly after it is lifted.
    void ActiveDragEffect();

    /// Stars pour from under a finger that is held still.
    bool isPressEffectEnabled = false;

private:
    struct Spray;

    void Awake() override;
    /// Late, so that the press effect can be switched on by an update in the frame of the press.
    void LateUpdate() override;

    /// 1 on a 16:9 screen, more on a wider one.
    static float ScreenFactor();
    static Color GetEdgeColor(EffectColorType edgeColor);
    Ref<Burst> BeginBurst(std::string name, Vec2 position, bool withSound) const;
    Ref<SceneObject> ShowSpray(Ref<Burst> burst, const Spray& spray) const;
    void PopIn(Ref<Drawable> item);

    void StartPressBling(std::vector<Color> colors);
    Routine PressBling(float lengthMultiply, float delayMultiply, std::vector<Color> colors);
    void StopPressBling() { StopAllRoutines(); }

    Asset<Sprite> blingSprite;
    Asset<Sprite> twinkleSprite;
    Asset<Sprite> sharpBlingSprite;
    Asset<Sprite> sharpTwinkleSprite;
    Asset<Sprite> FailSprite;
    Template<> clickEffectPrefab;
    Template<> dragEffectPrefab;
    Template<> clickNoStarEffectPrefab;
    Template<> clickFailEffectPrefab;
    CommonSound blingSnd = CommonSound::eff_success;
    CommonSound twinkleSnd = CommonSound::eff_twinkle;
    /// The most recent twinkle field.
    Ref<SceneObject> twinkleParent;
    /// The parent of the stars of the current press.
    Ref<SceneObject> blingParent;
    Vec2 _pressStartPosition{0};

    COMPONENT(TovanEffect, SetPressEnabled)
};

}  // namespace Tovan
