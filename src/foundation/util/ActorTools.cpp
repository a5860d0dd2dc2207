/*
 * Changes how scene objects look, creates them from skeletons and templates, and builds animation
 * changes and shakes. The calls keep no state between them. Shake does not move anything itself:
 * it returns a sequence of small steps, which carries its own copy of the targets and their
 * starting positions.
 */
#include "foundation/util/ActorTools.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteView.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Image.h"
#include "foundation/core/Extensions.h"
#include "foundation/data/ParseNumber.h"
#include "foundation/sound/SoundManager.h"

namespace Tovan {

namespace {

constexpr int NO_ANIMATION = -1;
/// The share of the way to its random goal that a shaken object moves in one step.
constexpr float SHAKE_PULL = 0.05f;
/// A frame time below the first, as in a paused game, would make steps without end; the second stands in.
constexpr float SHORTEST_SHAKE_STEP = 0.001f;
constexpr float USUAL_SHAKE_STEP = 1 / 60.f;

// A target with the local position it had when the shake was built.
struct Shaken {
    Ref<Transform> target;
    Vec2 origin;

    // Goes the given share of the way from the present position to the origin plus offset: at 0
    // with a goal of 100, a share of 0.05 moves it by 5. A share of 1 lands on the goal.
    void Pull(Vec2 offset, float share) const {
        // The target may have gone while the sequence was still running.
        if (!target) return;
        target->SetLocalPosition(Lerp(target->LocalPosition(), origin + offset, share));
        target->SetLocalZ(0);
    }
};

}  // namespace

void ActorTools::SetAlpha(Ref<SceneObject> obj, float alpha) {
    Ref<Drawable> subject = obj->GetComponent<Image>();
    if (!subject) subject = obj->GetComponent<SpriteView>();
    if (!subject) subject = obj->GetComponent<SkeletonView>();
    if (!subject) return Log::Info("alpha를 지정할 컴포넌트를 찾지못함");
    subject->SetAlpha(alpha);
}

void ActorTools::SetImageBlack(Ref<SpriteView> view) {
    view->material = Resources::Load<Material>("BlackMaterial");
}

void ActorTools::SetImageOrigin(Ref<SpriteView> view) {
    view->material = Resources::Load<Material>("OriginMaterial");
}

Ref<SkeletonView> ActorTools::CreateSpineAniObj(Asset<SkeletonData> skeleton) {
    const Ref<SkeletonView> view = SceneObject::Create("skeleton")->AddComponent<SkeletonView>();
    view->SetSkeleton(std::move(skeleton));
    return view;
}

Ref<SceneObject> ActorTools::CreatePrefabObj(const std::string& path, Ref<Transform> parentTransform) {
    const Asset<ObjectTemplate> prefab = Resources::Load<ObjectTemplate>(path);
    return prefab ? Extensions::CloneObj(prefab->Root(), parentTransform) : nullptr;
}

Ref<TrackEntry> ActorTools::ChangeAnimation(Ref<SkeletonView> skeleton, int changeAniName, int loopAniName, bool isLoop,
                                            const Asset<AudioClip>& sndClip) {
    // A current name that is no number matches nothing, so the change goes ahead. Returning before
    // the sound keeps repeated calls from playing it again.
    if (ParseNumber<int>(skeleton->AnimationName()) == changeAniName) return {};
    if (sndClip) SoundManager::instance()->PlayEffect(sndClip);

    skeleton->ClearTracks();
    // Otherwise bones and slots that the new animation does not key would keep what the old one
    // left.
    skeleton->SetToSetupPose();
    const Ref<TrackEntry> entry = skeleton->SetAnimation(std::to_string(changeAniName), isLoop);
    if (!isLoop && loopAniName != NO_ANIMATION) skeleton->AddAnimation(std::to_string(loopAniName), true);
    return entry;
}

Sequence ActorTools::Shake(const std::vector<Ref<Transform>>& targets, float shakeAmount, float shakeDuration,
                           bool isShakeWith, bool setOriginPos) {
    std::vector<Shaken> shaken;
    for (const Ref<Transform>& target : targets) shaken.push_back({target, target->LocalPosition()});

    // Captures by value, because the steps run after this call has returned and its locals are
    // gone.
    const Action step = Action::Unowned([=] {
        // Drawn once per step, so that with isShakeWith all targets head for the same offset.
        const Vec2 shared = Random::InsideUnitCircle();
        for (const Shaken& one : shaken) {
            one.Pull((isShakeWith ? shared : Random::InsideUnitCircle()) * shakeAmount, SHAKE_PULL);
        }
    });
    const Action putBack = Action::Unowned([=] {
        for (const Shaken& one : shaken) one.Pull({0, 0}, 1);
    });

    const Sequence shake;
    // The frame time at the moment of building fixes the length of all steps: 0.25 with a duration
    // of 1 gives four steps, at 0, 0.25, 0.5 and 0.75.
    const float stepTime = Time::Delta() >= SHORTEST_SHAKE_STEP ? Time::Delta() : USUAL_SHAKE_STEP;
    for (float time = 0; time < shakeDuration; time += stepTime) shake.Call(step).Wait(stepTime);
    return setOriginPos ? shake.Call(putBack) : shake;
}

}  // namespace Tovan
