#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "foundation/sound/SoundScData.h"

class Drawable;
class SkeletonView;
class Sprite;
class SpriteView;
enum class ImageType;

/// Small operations that every minigame uses. Fades and delayed calls are tweens: they stand still while the game
/// is paused, and are dropped when all tweens are killed.
namespace Tovan::Extensions {

// Keyed sound, in the current language. A key or index that the table lacks logs an error.

/// Gives the effect's id for `SoundManager::StopEffect`, or -1. `internval` is how many seconds into the clip it
/// starts.
int PlaySoundEffect(const Asset<SoundScData>& data, std::string_view key, int index = 0, bool isRandomIndex = false,
                    bool loop = false, float internval = 0);
Asset<AudioClip> PlaySoundBackgroundOrNull(const Asset<SoundScData>& data, std::string_view key, int index = 0);
/// Seconds; 0 when there is no such clip.
float GetSoundLength(const Asset<SoundScData>& data, std::string_view key, int index = 0);

// Alpha, of sprites, skeletons and images alike.

void SetAlpha(Ref<Drawable> subject, float alpha);
/// With a `duration` of 0 it sets the alpha and calls back before it returns.
void Fade(Ref<Drawable> subject, float alpha, float duration, Action endCallback = {});
/// Fades every sprite, skeleton and image on and below `transform`, from `defaultAlpha` unless that is -1.
/// `endCallback` runs once **for each** of them; `QelUtils::FadeChildren` calls back once in all.
void FadeChildren(Ref<Transform> transform, float alpha, float duration, bool inclusiveInactiveObj = true,
                  float defaultAlpha = -1, Action endCallback = {});
/// Pops up from a little smaller to scale 1.
void ScaleAnimation(Ref<Transform> transform);

void SetOrderInLayer(Ref<SkeletonView> skeleton, int order);
int GetOrderInLayer(Ref<SkeletonView> skeleton);
/// These two include the object's local scale, with its sign.
Vec2 GetSkeletonSize(Ref<SkeletonView> skeleton);
Vec2 GetSpriteSize(Ref<SpriteView> view);

/// Calls `action` after `time` seconds, also if its owner has been deactivated since.
void Invoke(Action action, float time);

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

// Builders. Each gives the object that it was given or has made. A scale of zero means 1, a clear colour white.

/// An empty `name` keeps the object's own.
Ref<SceneObject> SetObj(Ref<SceneObject> obj, Ref<Transform> parentTransform, Vec2 localpos = {0, 0},
                        Vec2 localScale = {0, 0}, const std::string& name = {});
Ref<SceneObject> CloneObj(Ref<SceneObject> obj, Ref<Transform> parentTransform, Vec2 localpos = {0, 0},
                          Vec2 localScale = {0, 0}, const std::string& name = {});
/// Of no size, anchored at its parent's bottom left.
Ref<SceneObject> AddRectTransform(Ref<SceneObject> obj);
Ref<SceneObject> AddSpriteRenderer(Ref<SceneObject> obj, Asset<Sprite> sprite, int sortingOrder = 0,
                                   Color color = Color::CLEAR);
/// At the sprite's own size; simple unless `type` is given. A filled image starts empty and fills from the left.
Ref<SceneObject> AddImage(Ref<SceneObject> obj, Asset<Sprite> sprite, Color color = Color::CLEAR, ImageType type = {});
Ref<SceneObject> SetFirstSibling(Ref<SceneObject> obj);
Ref<SceneObject> SetLastSibling(Ref<SceneObject> obj);
/// Adds three children from three sprites and places: background, fill and icon.
Ref<SceneObject> CreateGageBar(Ref<SceneObject> obj, const std::vector<Asset<Sprite>>& sprite,
                               const std::vector<Vec2>& localPos);

/// The first descendant of that name, depth first and active or not; or else the first active object in the scene.
Ref<SceneObject> Find(Ref<SceneObject> obj, std::string_view nameToFind, bool isSearchInChildren);

}  // namespace Tovan::Extensions
