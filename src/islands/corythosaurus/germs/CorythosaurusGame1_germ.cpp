/*
 * Moves one germ about and wears it down tap by tap. InitRandom() dresses and places it, then
 * starts Wander(), which rests, draws a point with DrawPoint() and walks there, over and over.
 * Taps reach DefeatAction(), which tells the game, lowers the health and, at zero, ends the germ
 * through DieAction(). `_walking` holds the current walk so that it can be stopped before the
 * object goes.
 */
#include "islands/corythosaurus/germs/CorythosaurusGame1_germ.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/corythosaurus/Const.h"
#include "islands/corythosaurus/germs/CorythosaurusGame1Data.h"

using namespace Tovan;
using namespace TovanUtilsQel;

void CorythosaurusGame1_germ::Start() {
    _curHp = _gameData->GermMaxHp();
    _input->onReleased.Listen(this, &CorythosaurusGame1_germ::DefeatAction);
}

Ref<CorythosaurusGame1_germ> CorythosaurusGame1_germ::InitRandom(const std::vector<Ref<Collider>>& areaColliders) {
    _areas = areaColliders;
    const Ref<SceneObject> skin = object->Child(Random::Range(0, object->ChildCount()));
    skin->SetActive(true);
    _skelAni = skin->GetComponent<SkeletonView>();

    object->SetLocalScale(Vec2(Random::Range(_gameData->GermInitScaleMin(), _gameData->GermInitScaleMax())));
    object->SetLocalRotation(Random::Range(0.f, _gameData->GermInitAngleMax()));
    if (const std::optional<Vec2> at = DrawPoint({})) object->SetPosition(*at);
    StartRoutine(Wander());
    return this;
}

// Throws points over a 1280 by 720 screen until one fits, so a point is equally likely anywhere in
// the areas, overlaps included. Points too far from `from` use up draws too. An area covering 1%
// of the screen is missed by all 200 draws about 13% of the time.
std::optional<Vec2> CorythosaurusGame1_germ::DrawPoint(std::optional<Vec2> from) const {
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const Vec2 point{Random::Range(0.f, 1280.f), Random::Range(0.f, 720.f)};
        if (from && glm::distance(point, *from) > _gameData->GermMoveMaxDistance()) continue;
        for (const Ref<Collider>& area : _areas) {
            if (area && area->BoundsContain(point)) return point;
        }
    }
    return std::nullopt;
}

Routine CorythosaurusGame1_germ::Wander() {
    const CorythosaurusGame1Data& data = *_gameData;
    while (true) {
        const float deviation = data.GermMoveStartDelayDeviation();
        co_await Seconds(data.GermMoveStartDelay() + Random::Range(-deviation, deviation));
        const Vec2 from = object->Position();
        const std::optional<Vec2> to = DrawPoint(from);
        if (!to) continue;  // the germ rests a while longer
        const float speedDeviation = data.GermMoveSpeedDeviation();
        // A walk is never slower than a tenth of the usual speed, whatever the spread.
        const float speed =
            std::max(data.GermMoveSpeed() + Random::Range(-speedDeviation, speedDeviation), data.GermMoveSpeed() / 10);
        // With a speed of 100 and a deviation of 95, a result of 5 is held at 10, and 50 units
        // then take 5 s rather than 10.
        const float seconds = glm::distance(from, *to) / speed;
        _walking = Animate(object).Position(*to).Over(seconds);
        co_await Seconds(seconds);
    }
}

void CorythosaurusGame1_germ::DefeatAction() {
    if (_bDie) return;
    // Comes before the health falls, so the killing tap sends Wenna too.
    OnGermTouchSuccess(this);
    _skelAni->PlayOnceThenLoop(CorythosaurusConst::GAME1_GERM_ANI_NAME_DEFEAT,
                               CorythosaurusConst::GAME1_GERM_ANI_NAME_IDLE);
    const int maxHp = _gameData->GermMaxHp();
    // Held at 0, so 3 health with 2 per tap goes to 1, then 0.
    _curHp = std::clamp(_curHp - _gameData->GermTouchPoint(), 0, maxHp);
    QelUtils::FadeChildren(object, maxHp > 0 ? static_cast<float>(_curHp) / static_cast<float>(maxHp) : 0.f,
                           _gameData->GermFadeOutDuration());
    if (_curHp > 0) {
        Extensions::PlaySoundEffect(soundScData, "success");
        TovanEffect::instance()->ShowEffect(object->Position());
        return;
    }
    OnGermDie(this);
    TovanEffect::instance()->ShowBling(object->Position(), true, 100, 1, 0, 1);
    DieAction();
}

// Sends no OnGermDie, so a call from elsewhere is not counted by the game.
void CorythosaurusGame1_germ::DieAction() {
    _bDie = true;
    _walking.Kill();
    object->Destroy();
}
