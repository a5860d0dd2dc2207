/*
 * Joins an `AnimationState`, which plays the tracks, to a `Puppet`, which shapes the pose they
 * give. Both are made on first use, by `State` and `GetPuppet`, so calls may come before `Awake`.
 * `Advance` moves time on and then raises `onPosed`; bounds and drawing ask the puppet for its
 * shape later, and come out empty without a skeleton.
 */
#include "engine/skeleton/SkeletonView.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Skeletons.h"

// Defined here because the header only declares `AnimationState` and `Puppet`, and a `unique_ptr`
// needs the whole type to delete it.
SkeletonView::SkeletonView() = default;
SkeletonView::~SkeletonView() = default;

void SkeletonView::Awake() {
    // Called for its side effect: it starts the authored animation unless an earlier call has done
    // so.
    State();
}

void SkeletonView::OnEnable() {
    // A pooled actor that comes back must not fade out of the pose in which it vanished.
    State().SkipFades();
    Skeletons::Get().Add(this);
}

void SkeletonView::OnDisable() {
    Skeletons::Get().Remove(this);
}

std::string SkeletonView::CheckFields() const {
    // An animation name with no skeleton to look it up in is reported too.
    if (_animation.empty() || (_skeleton && _skeleton->FindAnimation(_animation))) return Drawable::CheckFields();
    return fmt::format("the skeleton has no animation '{}'", _animation);
}

void SkeletonView::SetSkeleton(Asset<SkeletonData> skeleton) {
    State().ClearTracks();
    // The puppet is sized for the old rig; the next `GetPuppet` builds one for the new.
    _puppet.reset();
    _animation.clear();
    _skeleton = std::move(skeleton);
    if (_skeleton) State().SetDefaultMix(_skeleton->DefaultMix());
}

Ref<TrackEntry> SkeletonView::SetAnimation(std::string_view name, bool loop, int track) {
    const auto animation = FindAnimation(name);
    return animation ? State().Set(track, animation, loop) : nullptr;
}

Ref<TrackEntry> SkeletonView::AddAnimation(std::string_view name, bool loop, int track) {
    const auto animation = FindAnimation(name);
    return animation ? State().Add(track, animation, loop) : nullptr;
}

Ref<TrackEntry> SkeletonView::Current(int track) const {
    return State().Current(track);
}

std::string SkeletonView::AnimationName(int track) const {
    return Current(track) ? Current(track)->Name() : "";
}

void SkeletonView::ClearTrack(int track) {
    // Has to come before the clearing: once the state is empty, `Animated` can only return what
    // was held earlier.
    if (_skeleton) GetPuppet().HoldPose();
    State().ClearTrack(track);
}

void SkeletonView::ClearTracks() {
    if (_skeleton) GetPuppet().HoldPose();
    State().ClearTracks();
}

void SkeletonView::SetToSetupPose() {
    State().SkipFades();
    // A puppet not yet made needs no reset, as it starts out at rest.
    if (_puppet) _puppet->Reset();
}

void SkeletonView::SetMix(const std::string& from, const std::string& to, float seconds) {
    if (FindAnimation(from) && FindAnimation(to)) State().SetMix(from, to, seconds);
}

void SkeletonView::SetAttachment(std::string_view slotName, std::string_view variantName) {
    const std::vector<RigSlot>& slots = _skeleton->GetRig().slots;
    const int slot = IndexOfName(slots, slotName);
    const int variant = slot < 0 ? -1 : IndexOfName(slots[slot].variants, variantName);
    // Tested first, because "" would otherwise be taken for an unknown variant. An unknown slot
    // falls through to the error.
    if (slot >= 0 && variantName.empty()) {
        GetPuppet().ForceVariant(slot, std::nullopt);
    } else if (variant >= 0) {
        GetPuppet().ForceVariant(slot, variant);
    } else {
        Log::Error("{}: the skeleton has no variant '{}' in a slot '{}'", object->Path(), variantName, slotName);
    }
}

Bone SkeletonView::FindBone(std::string_view name) {
    // The bone keeps its name even when it is not found, so it becomes usable if a later skeleton
    // has one.
    const Bone bone(this, std::string(name));
    if (!bone) Log::Error("{}: the skeleton has no bone '{}'", object->Path(), name);
    return bone;
}

Rect SkeletonView::LocalBounds() const {
    return _skeleton ? GetPuppet().Bounds() : Rect();
}

Rect SkeletonView::ReachBounds() const {
    return _skeleton ? GetPuppet().Reach() : Rect();
}

void SkeletonView::Draw(Batcher& batcher) {
    if (_skeleton) GetPuppet().Draw(batcher);
}

void SkeletonView::Advance(float seconds) {
    // Pins last for one update. They go before time moves on, and `onPosed` comes last, so that
    // its listeners see the new pose and their pins are still there for drawing.
    if (_puppet) _puppet->Unpin();
    State().Advance(seconds, timeScale);
    onPosed();
}

void SkeletonView::TraceStart(Ref<TrackEntry> entry) const {
    if (!Trace::IsOn()) return;
    Trace::Emit("anim", fmt::format("{} {} {}", object->Path(), entry->Name(), entry->IsLooping() ? "loop" : "once"));
}

std::shared_ptr<const Animation> SkeletonView::FindAnimation(std::string_view name) const {
    const Animation* animation = _skeleton ? _skeleton->FindAnimation(name) : nullptr;
    // The pointer leads to the animation but shares ownership of the whole skeleton data.
    if (animation) return {_skeleton, animation};  // An entry keeps its skeleton alive.
    Log::Error("{}: the skeleton '{}' has no animation '{}'", object->Path(), _skeleton ? _skeleton->Name() : "", name);
    return nullptr;
}

AnimationState& SkeletonView::State() const {
    if (_state) return *_state;
    _state = std::make_unique<AnimationState>();
    // Listeners are attached before the first `Set`, so that nothing it raises is missed.
    _state->onStart.Listen(this, &SkeletonView::TraceStart);
    _state->onEvent.Listen(this, [this](const std::string& name) { onEvent(name); });
    if (_skeleton) _state->SetDefaultMix(_skeleton->DefaultMix());
    if (const auto first = _animation.empty() ? nullptr : FindAnimation(_animation)) _state->Set(0, first, _loop);
    return *_state;
}

Puppet& SkeletonView::GetPuppet() const {
    // The puppet's constructor reads the rig, so a skeleton must be set by now. It also keeps a
    // reference to the state, which is declared before `_puppet` and so is destroyed after it.
    if (!_puppet) _puppet = std::make_unique<Puppet>(_skeleton, State());
    return *_puppet;
}
