#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SkeletonView;

/// A handle to one bone of an actor, from `SkeletonView::FindBone`. Safe to keep; using an empty one stops the
/// current callback, as with a `Ref`.
class Bone {
public:
    Bone() = default;

    explicit operator bool() const;

    /// In the space of the skeleton's object.
    Vec2 Position() const;
    Vec2 WorldPosition() const;
    /// Puts the bone there, in the space of the skeleton's object, until the skeleton's next update; so call it from
    /// `onPosed`. Its children, and the bones that reach for it, follow.
    void SetPosition(Vec2 position) const;

private:
    friend class SkeletonView;
    Bone(Ref<SkeletonView> view, std::string name);

    int Index() const;

    Ref<SkeletonView> _view;
    std::string _name;  ///< Not an index, because the view may be given another skeleton.
};
