#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/pool/ITovanPoolObject.h"
#include "foundation/sound/SoundScData.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3Data.h"

enum class eTherizinoGame3_fruit_Type {
    None = -1,
    APPLE = 0,
    PEACH = 1,
    ORANGE = 2,
    GRAPE = 3,
    STRAWBERRY = 4,
    BANANA = 5,
    PINEAPPLE = 6,
    WATERMELON = 7,
    Length = 8
};
enum class eTherizinoGame3_fruit_State { None = -1, Normal = 0, Sliced = 1, Length = 2 };
enum class eTherizinoGame3_negatvieType { None = -1, Bomb = 0, Length = 1 };

/// One thrown thing of the juice game: a fruit of eight kinds or a silly bomb, from the game's pool, or the tutorial
/// fruit placed in the scene. The game decides when it is sliced; it then splits into halves that fly apart and
/// fade, or goes off, and returns to the pool by itself.
///
/// A pooled one has a child for each kind (the whole fruit, then its left and right halves, each half a body of its
/// own), then the bomb, then the slice effect. The tutorial fruit has the whole fruit and its halves as its first
/// three children.
class TherizinosaurusGame3_fruit : public Component, public TovanQel::ITovanPoolObject, public TriggerHandler {
public:
    using Listener = Callback<const Ref<TherizinosaurusGame3_fruit>&>;

    /// Given by the game, since the data names the template.
    Asset<TherizinosaurusGame3Data> _gameData;
    Ref<RigidBody> _rig;
    /// Turned at each launch and reset after a slice; nothing shows it.
    Ref<SkeletonView> _sliceEffectSkelAni;
    bool _isTutorialObject = false;
    /// Set in the scene for the tutorial fruit.
    eTherizinoGame3_fruit_Type _fruitType = eTherizinoGame3_fruit_Type::None;
    /// The juice of each kind, by `_fruitType`.
    std::vector<Template<>> fruitEffect;
    /// Given by the game at its start.
    std::vector<Ref<Transform>> genSpots;

    Listener OnSliceEnd;
    Listener OnBombEnd;
    Listener OnEndTutorial;

    bool IsUse() const override { return _isUse; }
    void SetIsUse(bool isUse) override { _isUse = isUse; }
    void Init() override { InitFruitObj(); }
    void Show() override;
    void Hide() override;

    bool Die() const { return _bDie; }
    void SetDie() { _bDie = true; }
    bool CanSliced() const { return _bCanSliced; }
    bool IsBomb() const { return _isBomb; }
    bool IsTutorialObj() const { return _isTutorialObject; }
    eTherizinoGame3_fruit_State State() const { return _fruitState; }

    void SlicedFruit();
    void SlicedBumb();
    void SlicedTutorialFruit();
    /// Each slices once, unless it has been already.
    void Sliced(bool isBomb);
    void SlicedTutorial();

    const Template<>& GetEffect() const { return fruitEffect.at(static_cast<int>(_fruitType)); }
    static std::string GetEffectNameOrEmpty(eTherizinoGame3_fruit_Type type);

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void Update() override;
    void InitFruitObj();
    void ReadyToShowFruit();
    void InitRandomFruit();
    void Destructor();
    /// The halves fly apart with a spin each.
    void ThrowHalves();
    Routine CFadeOutHalves();
    Routine CResetSliceEffect();
    Routine CEndTutorial();
    Ref<SceneObject> BombChild() const { return object->Child(object->ChildCount() - 2); }

    static constexpr float HIGHEST_ANGLE = 70;
    static constexpr float GONE_BELOW_Y = -100;
    static constexpr float HALVES_FADE_AFTER = 1.5f, HALVES_FADE_SECONDS = 1;
    static constexpr float SLICE_EFFECT_RESET_AFTER = 0.3f;
    static constexpr float TUTORIAL_END_AFTER = 0.5f;

    eTherizinoGame3_fruit_State _fruitState = eTherizinoGame3_fruit_State::None;
    eTherizinoGame3_negatvieType _negatvieType = eTherizinoGame3_negatvieType::None;
    Ref<SceneObject> curFruitObj;
    Ref<SceneObject> normalObj;
    Ref<SceneObject> leftObj;
    Ref<SceneObject> rightObj;
    Ref<SceneObject> bombObj;
    bool _isUse = false;
    bool _bDie = false;
    bool _bCanSliced = true;
    bool _isBomb = false;
    RoutineHandle cPartsFadeOut;

    // Nothing reads this.
    Asset<SoundScData> soundScData;

    COMPONENT(TherizinosaurusGame3_fruit, _rig, _sliceEffectSkelAni, soundScData, _isTutorialObject, _fruitType,
              fruitEffect)
};
