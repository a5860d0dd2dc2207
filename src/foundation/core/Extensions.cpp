/*
 * Looks up keyed sounds, tweens alpha and scale, and assembles scene objects. The sound functions
 * share `ChooseClip`, which turns a key and an index into a clip of the current language or an
 * empty asset. The builders hand back an object so that calls can be nested, as `CreateGageBar`
 * does with `SetObj` and `AddImage`. Those that add components log an error and stop when the
 * object is empty.
 */
#include "foundation/core/Extensions.h"

#include "engine/core/Log.h"
#include "engine/graphics/SpriteView.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Image.h"
#include "foundation/core/Drawables.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"

namespace Tovan {

namespace {

// Must equal the default of `defaultAlpha` in the declaration. As -1 is exact in a float,
// `FadeChildren` can compare with it directly.
constexpr float KEEP_ALPHA = -1;
constexpr float POP_START_SCALE = 0.7f;
constexpr float POP_TIME = 0.3f;

Asset<AudioClip> ChooseClip(const SoundScData& data, std::string_view key, int index, bool isRandomIndex = false) {
    const SoundPairData* entry = data.Find(key);
    // An unknown key counts as having no clips. Any index then fails the range check below, so a
    // null `entry` is never dereferenced.
    const int count = entry ? static_cast<int>(entry->Clips().size()) : 0;
    // Replaces the caller's index. The upper end is excluded: three clips give 0, 1 or 2.
    if (isRandomIndex) index = Random::Range(0, count);
    if (index < 0 || index >= count) {
        Log::Warning("the sound table has no clip {} of '{}'", index, key);
        return {};
    }
    const SoundClipData& clip = entry->Clips()[index];
    return Util::instance()->isKorean() ? clip.KR() : clip.EN();
}

// A clear colour passed on purpose cannot be told from the default, so it turns white as well. To
// start invisible, set the alpha after building.
Color OrWhite(Color color) {
    return color == Color::CLEAR ? Color::WHITE : color;
}

// Returns what it was given, so a builder can log and leave in one statement and an empty object
// travels on through nested calls.
Ref<SceneObject> Refuse(Ref<SceneObject> obj, std::string_view error) {
    Log::Error("{}", error);
    return obj;
}

}  // namespace

int Extensions::PlaySoundEffect(const Asset<SoundScData>& data, std::string_view key, int index, bool isRandomIndex,
                                bool loop, float internval) {
    return SoundManager::instance()->PlayEffect(ChooseClip(*data, key, index, isRandomIndex), 0, loop, 1, internval);
}

Asset<AudioClip> Extensions::PlaySoundBackgroundOrNull(const Asset<SoundScData>& data, std::string_view key,
                                                       int index) {
    const Asset<AudioClip> clip = ChooseClip(*data, key, index);
    // The empty asset of a missing clip is passed on too; callers can test the returned clip to
    // notice it.
    SoundManager::instance()->PlayBackground(clip);
    return clip;
}

// Measures the clip of the current language, so the length may change with that setting.
float Extensions::GetSoundLength(const Asset<SoundScData>& data, std::string_view key, int index) {
    const Asset<AudioClip> clip = ChooseClip(*data, key, index);
    if (!clip) {
        Log::Error("there is no clip of '{}' to measure", key);
        return 0;
    }
    Log::Info("{}", clip->Length());
    return clip->Length();
}

void Extensions::SetAlpha(Ref<Drawable> subject, float alpha) {
    subject->SetAlpha(alpha);
}

void Extensions::Fade(Ref<Drawable> subject, float alpha, float duration, Action endCallback) {
    if (duration == 0) {
        subject->SetAlpha(alpha);
        endCallback();
    } else {
        Animate(subject).Alpha(alpha).Over(duration).OnComplete(std::move(endCallback));
    }
}

void Extensions::FadeChildren(Ref<Transform> transform, float alpha, float duration, bool inclusiveInactiveObj,
                              float defaultAlpha, Action endCallback) {
    for (const Ref<Drawable>& subject :
         DrawablesBelow<SpriteView, SkeletonView, Image>(transform, inclusiveInactiveObj)) {
        // Must come before the fade: with a duration of 0, `Fade` sets the final alpha at once,
        // and this would overwrite it.
        if (defaultAlpha != KEEP_ALPHA) subject->SetAlpha(defaultAlpha);
        // The callback is copied, not moved, since every drawable needs its own. Three drawables
        // give three calls, and none gives no call.
        Fade(subject, alpha, duration, endCallback);
    }
}

// Ends at scale 1 whatever the scale was before, so a mirrored or resized object loses that.
// `OutBack` runs slightly past 1 before it settles.
void Extensions::ScaleAnimation(Ref<Transform> transform) {
    transform->SetLocalScale(POP_START_SCALE);
    Animate(transform).Scale(1).Over(POP_TIME, Ease::OutBack);
}

void Extensions::SetOrderInLayer(Ref<SkeletonView> skeleton, int order) {
    skeleton->order = order;
}

int Extensions::GetOrderInLayer(Ref<SkeletonView> skeleton) {
    return skeleton->order;
}

// Leaves out the scales of the object's parents, as `GetSpriteSize` does.
Vec2 Extensions::GetSkeletonSize(Ref<SkeletonView> skeleton) {
    return skeleton->LocalBounds().Size() * skeleton->object->LocalScale();
}

Vec2 Extensions::GetSpriteSize(Ref<SpriteView> view) {
    return view->sprite->Size() * view->object->LocalScale();
}

void Extensions::Invoke(Action action, float time) {
    // An empty action starts no sequence. The owner comes from the action itself, which is why
    // callers pass no object.
    if (action) Sequence(action.GetOwner()).Wait(time).Call(action);
}

Ref<SceneObject> Extensions::SetObj(Ref<SceneObject> obj, Ref<Transform> parentTransform, Vec2 localpos,
                                    Vec2 localScale, const std::string& name) {
    // The parent comes first because the position, depth and scale set below are relative to it.
    obj->SetParent(parentTransform);
    obj->SetLocalPosition(localpos);
    obj->SetLocalZ(0);
    // Only a scale that is zero on both axes becomes 1; (0, 1) is used as given.
    obj->SetLocalScale(localScale == Vec2(0) ? Vec2(1) : localScale);
    if (!name.empty()) obj->SetName(name);
    return obj;
}

Ref<SceneObject> Extensions::CloneObj(Ref<SceneObject> obj, Ref<Transform> parentTransform, Vec2 localpos,
                                      Vec2 localScale, const std::string& name) {
    return SetObj(Instantiate(obj), parentTransform, localpos, localScale, name);
}

Ref<SceneObject> Extensions::AddRectTransform(Ref<SceneObject> obj) {
    if (!obj) return Refuse(obj, "AddRectTransform fail");
    const Ref<RectTransform> rect = RectTransform::Of(obj);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSize({0, 0});
    return obj;
}

Ref<SceneObject> Extensions::AddSpriteRenderer(Ref<SceneObject> obj, Asset<Sprite> sprite, int sortingOrder,
                                               Color color) {
    if (!obj) return Refuse(obj, "AddComponent fail");
    const Ref<SpriteView> view = obj->AddComponent<SpriteView>();
    view->sprite = std::move(sprite);
    view->order = sortingOrder;
    view->color = OrWhite(color);
    return obj;
}

Ref<SceneObject> Extensions::AddImage(Ref<SceneObject> obj, Asset<Sprite> sprite, Color color, ImageType type) {
    if (!obj) return Refuse(obj, "AddImage fail");
    const Ref<Image> image = obj->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = OrWhite(color);
    image->type = type;
    // Needs the sprite assigned above, since it takes the size from it.
    image->SetNativeSize();
    if (type == ImageType::Filled) image->SetFillAmount(0);
    return obj;
}

Ref<SceneObject> Extensions::SetFirstSibling(Ref<SceneObject> obj) {
    obj->SetAsFirstSibling();
    return obj;
}

Ref<SceneObject> Extensions::SetLastSibling(Ref<SceneObject> obj) {
    obj->SetAsLastSibling();
    return obj;
}

Ref<SceneObject> Extensions::CreateGageBar(Ref<SceneObject> obj, const std::vector<Asset<Sprite>>& sprite,
                                           const std::vector<Vec2>& localPos) {
    // `localPos` needs three entries as well, but only `at` checks that, by throwing.
    if (sprite.size() != 3) return Refuse(obj, "sprite is null");
    const auto addPart = [&](size_t index, const char* name, ImageType type) {
        // Read before the object is created, so a missing position leaves no stray object for this
        // part.
        const Vec2 position = localPos.at(index);
        AddImage(SetObj(SceneObject::Create(name), obj, position), sprite[index], Color::WHITE, type);
    };
    addPart(0, "gageBackgroundObj", ImageType::Simple);
    // The only filled part, so it starts at 0 and is the one to raise as the gauge fills.
    addPart(1, "gageforeGroundObj", ImageType::Filled);
    addPart(2, "gageiconObj", ImageType::Simple);
    return obj;
}

Ref<SceneObject> Extensions::Find(Ref<SceneObject> obj, std::string_view nameToFind, bool isSearchInChildren) {
    // Here `obj` is not used and may be empty.
    if (!isSearchInChildren) return World::Find(nameToFind);
    for (const auto& child : obj->OwnedChildren()) {
        if (child->Name() == nameToFind) return child.get();
        // A child's whole subtree is searched before its next sibling: a match inside the first
        // child wins over the second child itself. `obj` is not compared.
        if (const Ref<SceneObject> found = Find(child.get(), nameToFind, true)) return found;
    }
    return {};
}

}  // namespace Tovan
