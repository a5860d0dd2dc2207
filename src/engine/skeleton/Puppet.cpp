/*
 * Turns the animation state into a resolved pose, and that into mesh points, each only when asked
 * for. The state's revision tells whether the pose is current; pins, forced variants and `Reset`
 * drop it, and a new pose makes the points stale. `Bounds` and `Draw` bend the meshes, while
 * `Reach` gets by with their corners.
 */
#include "engine/skeleton/Puppet.h"

#include "engine/graphics/Batcher.h"

Puppet::Puppet(Asset<SkeletonData> data, const AnimationState& state)
    : _data(std::move(data)),
      _state(state),
      _held(_data->GetRig()),
      _pose(_data->GetRig()),
      _points(_data->Pictures().size()) {}

void Puppet::Reset() {
    _held = LocalPose(_data->GetRig());
    _forcedVariants.clear();
    _pins.clear();
    Invalidate();
}

void Puppet::Pin(int bone, Vec2 position) {
    _pins[bone] = position;
    Invalidate();
}

void Puppet::Unpin() {
    if (!_pins.empty()) Invalidate();
    _pins.clear();
}

void Puppet::ForceVariant(int slot, std::optional<int> variant) {
    _forcedVariants.erase(slot);
    if (variant) _forcedVariants[slot] = *variant;
    Invalidate();
}

LocalPose Puppet::Animated() const {
    // With no track there is nothing to apply, so the pose saved by `HoldPose` stands in.
    if (_state.IsEmpty()) return _held;
    LocalPose local(_data->GetRig());
    _state.Apply(local);
    return local;
}

const Pose& Puppet::CurrentPose() {
    // After `Invalidate` the optional is empty and equals no revision, which forces a new solve.
    if (_posedRevision == _state.Revision()) return _pose;
    LocalPose local = Animated();
    for (const auto& [slot, variant] : _forcedVariants) local.variants[slot] = variant;
    _pose.Resolve(local);
    // The map runs by rising bone index, and parents have lower ones. A child's pin is thus
    // applied after its parent's has moved it, and holds.
    for (const auto& [bone, position] : _pins) _pose.Pin(bone, position, local);
    _posedRevision = _state.Revision();
    _isShaped = false;
    return _pose;
}

void Puppet::Shape() {
    const Pose& pose = CurrentPose();
    if (_isShaped) return;
    std::optional<Rect> bounds;
    for (int part = 0; part < std::ssize(_points); ++part) {
        // A hidden part is left with no points, which is how `Draw` knows to skip it.
        _points[part].clear();
        if (pose.Shows(part)) _data->Pictures()[part].mesh.Deform(pose, _points[part]);
        for (Vec2 point : _points[part]) bounds = bounds ? bounds->Including(point) : Rect{point, point};
    }
    _bounds = bounds.value_or(Rect());
    _isShaped = true;
}

const Rect& Puppet::Bounds() {
    Shape();
    return _bounds;
}

Rect Puppet::Reach() {
    const Pose& pose = CurrentPose();
    // Must follow `CurrentPose`, which clears the flag when the pose has changed.
    if (_isShaped) return _bounds;
    std::optional<Rect> reach;
    for (int part = 0; part < std::ssize(_points); ++part) {
        if (!pose.Shows(part)) continue;
        const Rect around = _data->Pictures()[part].mesh.Reach(pose);
        reach = reach ? reach->Including(around.min).Including(around.max) : around;
    }
    return reach.value_or(Rect());
}

void Puppet::Draw(Batcher& batcher) {
    Shape();
    std::vector<Vertex> vertices;
    for (size_t part = 0; part < _points.size(); ++part) {
        if (_points[part].empty()) continue;
        const SkeletonData::Picture& picture = _data->Pictures()[part];
        // A bending part takes the tint of its last bone, the same one whose alpha `Pose::Shows`
        // tests.
        const Color tint = _pose.Tint(_data->GetRig().parts[part].bones.back());
        vertices.clear();
        for (size_t i = 0; i < picture.uvs.size(); ++i) vertices.push_back({_points[part][i], picture.uvs[i], tint});
        batcher.AddGrid(picture.sprite->GetTexture().get(), vertices, picture.mesh.RowLength());
    }
}
