#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Tween.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"

struct CorythosaurusGame1Data;

/// A silly germ that wanders over the dinosaur until it has been tapped away. Its template has one inactive child
/// for each look, with a skeleton.
class CorythosaurusGame1_germ : public Component {
public:
    /// The game's tuning, given by the game as it makes the germ, since the tuning names this germ's template.
    Asset<CorythosaurusGame1Data> _gameData;
    Ref<UserInput> _input;
    Asset<SoundScData> soundScData;
    /// Set by the game: a tap that leaves it alive, and its end.
    Callback<Ref<CorythosaurusGame1_germ>> OnGermTouchSuccess;
    Callback<Ref<CorythosaurusGame1_germ>> OnGermDie;

    /// Gives it a look, a size and a turn, puts it on one of `areaColliders` and sets it wandering over them.
    Ref<CorythosaurusGame1_germ> InitRandom(const std::vector<Ref<Collider>>& areaColliders);
    /// Gone at once.
    void DieAction();

    bool IsDie() const { return _bDie; }
    int Hp() const { return _curHp; }

    /// Draws of a point are given up after this many, so that areas off the screen cannot hang the game.
    static constexpr int MAX_DRAWS = 200;

private:
    void Start() override;
    void OnDestroy() override { _walking.Kill(); }
    void DefeatAction();
    Routine Wander();
    /// A point of the screen in one of the areas, within `maxDistance` of `from` when given.
    std::optional<Vec2> DrawPoint(std::optional<Vec2> from) const;

    Ref<SkeletonView> _skelAni;
    int _curHp = 0;
    bool _bDie = false;
    std::vector<Ref<Collider>> _areas;
    Tween _walking;

    COMPONENT(CorythosaurusGame1_germ, _input, soundScData)
};
