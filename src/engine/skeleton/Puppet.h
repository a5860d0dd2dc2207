#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

class Batcher;

/// The shape of one actor at this moment. It is worked out only when somebody looks.
class Puppet {
public:
    /// `state` has to outlive the puppet.
    Puppet(Asset<SkeletonData> data, const AnimationState& state);

    /// Keeps the animations' present pose for when no track is playing.
    void HoldPose() { _held = Animated(); }
    /// Forgets the held pose, the pins and the forced variants.
    void Reset();
    void Pin(int bone, Vec2 position);
    void Unpin();
    /// Shows that variant whatever the animations say; none gives the slot back to them.
    void ForceVariant(int slot, std::optional<int> variant);

    const Pose& CurrentPose();
    const Rect& Bounds();
    /// Holds the bounds, found from the bones alone.
    Rect Reach();
    void Draw(Batcher& batcher);

private:
    void Invalidate() { _posedRevision.reset(); }
    LocalPose Animated() const;
    void Shape();

    Asset<SkeletonData> _data;
    const AnimationState& _state;
    LocalPose _held;
    std::map<int, Vec2> _pins;
    std::map<int, int> _forcedVariants;

    Pose _pose;
    std::optional<uint64_t> _posedRevision;
    std::vector<std::vector<Vec2>> _points;  ///< Of each part's mesh; none for a part that does not show.
    Rect _bounds;
    bool _isShaped = false;
};
