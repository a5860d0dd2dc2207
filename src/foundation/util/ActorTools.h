#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

class AudioClip;
class SkeletonData;
class SkeletonView;
class SpriteView;
class TrackEntry;

namespace Tovan {

/// `Util`'s operations on scene objects and skeletons.
class ActorTools {
public:
    /// Of the object's own image, or else its sprite, or else its skeleton.
    static void SetAlpha(Ref<SceneObject> obj, float alpha);
    /// Shows the sprite as a silhouette, and in its own colours again.
    static void SetImageBlack(Ref<SpriteView> view);
    static void SetImageOrigin(Ref<SpriteView> view);

    /// On a new object at the top of the scene.
    static Ref<SkeletonView> CreateSpineAniObj(Asset<SkeletonData> skeleton);
    /// A copy of the template of that packaged path, at its parent's origin with scale 1.
    static Ref<SceneObject> CreatePrefabObj(const std::string& path, Ref<Transform> parentTransform);

    /// Cuts to the animation of that number and plays `sndClip`; one that does not loop is followed by `loopAniName`.
    /// If that animation is playing already, nothing happens and the result is empty.
    static Ref<TrackEntry> ChangeAnimation(Ref<SkeletonView> skeleton, int changeAniName, int loopAniName = -1,
                                           bool isLoop = true, const Asset<AudioClip>& sndClip = {});

    /// Jiggles the targets, all alike if `isShakeWith`, and at the end puts them back if `setOriginPos`.
    static Sequence Shake(const std::vector<Ref<Transform>>& targets, float shakeAmount = 100, float shakeDuration = 1,
                          bool isShakeWith = true, bool setOriginPos = true);
};

}  // namespace Tovan
