#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Drawable.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

class AnimationState;
class Puppet;

/// An animated character. Its time runs while it is active and enabled; all else works at any time.
///
///     SkeletonView: {skeleton: hungry, animation: "1", order: 10}
///
///     view->SetAnimation("2", false)->onComplete.Listen(this, &Carno::Swallow);
///     view->AddAnimation("1", true);
class SkeletonView : public Drawable {
public:
    /// The speed of all its animations, on top of the game's time scale. 0 freezes the pose.
    float timeScale = 1;
    /// With the name of each event that any of its animations passes.
    Event<std::string> onEvent;
    /// Every frame, after the animations have moved on: the place to call `Bone::SetPosition`.
    Event<> onPosed;

    SkeletonView();
    ~SkeletonView() override;

    const Asset<SkeletonData>& Skeleton() const { return _skeleton; }
    /// Clears the tracks and stands in the new skeleton's setup pose. An empty one draws nothing.
    void SetSkeleton(Asset<SkeletonData> skeleton);

    /// Replaces the track's animation and its queue, with a short cross-fade. Higher tracks override the bones that
    /// they move. An unknown name logs an error, changes nothing and gives an empty reference.
    Ref<TrackEntry> SetAnimation(std::string_view name, bool loop, int track = 0);
    /// Queues it to start when the one before ends, or ends its current loop; at once on an empty track.
    Ref<TrackEntry> AddAnimation(std::string_view name, bool loop, int track = 0);
    /// `SetAnimation` for content to bind.
    void PlayLoop(const std::string& name) { SetAnimation(name, true); }
    /// Plays `once` and then loops `idle`; gives the entry of `once`.
    Ref<TrackEntry> PlayOnceThenLoop(std::string_view once, std::string_view idle) {
        const Ref<TrackEntry> entry = SetAnimation(once, false);
        AddAnimation(idle, true);
        return entry;
    }
    /// Empty for an empty track. An animation that has played through stays current until it is replaced.
    Ref<TrackEntry> Current(int track = 0) const;
    /// The name of `Current`, or "".
    std::string AnimationName(int track = 0) const;
    /// With no track left playing, the last pose stays until `SetToSetupPose`.
    void ClearTrack(int track);
    void ClearTracks();
    /// Drops cross-fades, moved bones, attachments set by code and the pose that cleared tracks have left.
    void SetToSetupPose();
    /// The cross-fade between two animations on this actor, in place of the skeleton's usual one.
    void SetMix(const std::string& from, const std::string& to, float seconds);

    /// Shows that variant in a slot whatever the animations say; "" gives the slot back to them.
    void SetAttachment(std::string_view slot, std::string_view variant);
    /// An unknown name logs an error and gives an empty bone.
    Bone FindBone(std::string_view name);

    /// Around the pictures as they stand now, in the object's own space.
    Rect LocalBounds() const override;
    /// Without bending the skeleton, which the carousel would otherwise do for every dinosaur off screen.
    Rect ReachBounds() const override;
    void Draw(Batcher& batcher) override;

private:
    friend class Bone;
    friend class Skeletons;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string CheckFields() const override;

    void Advance(float seconds);
    void TraceStart(Ref<TrackEntry> entry) const;
    std::shared_ptr<const Animation> FindAnimation(std::string_view name) const;
    /// Starts the authored animation on first use, which may come before `Awake`.
    AnimationState& State() const;
    Puppet& GetPuppet() const;

    Asset<SkeletonData> _skeleton;
    /// What plays from the start; none if empty.
    std::string _animation;
    bool _loop = true;

    mutable std::unique_ptr<AnimationState> _state;
    mutable std::unique_ptr<Puppet> _puppet;

    COMPONENT(SkeletonView, _skeleton, _animation, _loop, timeScale, onEvent, PlayLoop)
};
