#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>

namespace {

/// Lengths and areas below this have no direction to speak of.
constexpr float TINY = 1e-4f;
/// The share of a crouch that a leg takes up by shortening. Stiff bones make stubby legs jerk and crumple at the knee.
constexpr float LEG_GIVE = 0.7f;

float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

/// The frame of a bone that spans `rest` when at rest and now runs from `start` to `end`. It keeps its thickness.
Affine Spanning(Vec2 rest, Vec2 start, Vec2 end) {
    const Vec2 stretch{glm::distance(start, end) / glm::length(rest), 1};
    return Affine::From(start, AngleOf(end - start), stretch) * Affine::From({}, -AngleOf(rest));
}

}  // namespace

Pose::Pose(const Rig& rig) : _rig(&rig), _frames(rig.bones.size()), _tints(rig.bones.size()) {
    Resolve(LocalPose(rig));
}

void Pose::Resolve(const LocalPose& local) {
    _variants = local.variants;
    for (int bone = 0; bone < std::ssize(_frames); ++bone) Place(bone, local);
    for (const RigReach& reach : _rig->reaches) {
        // Solved in the space that holds the target, so that squashing the whole character squashes its legs too.
        const Affine space = _frames[_rig->bones[reach.target].parent];
        if (std::abs(space.Determinant()) < TINY) continue;
        if (reach.IsLeg()) {
            ReachWithLeg(reach, space);
        } else {
            ReachWithNeck(reach, space);
        }
        PlaceDescendants(reach.bones, local);
    }
    _motions = _frames;
    for (size_t bone = 0; bone < _frames.size(); ++bone) {
        _motions[bone].origin = _frames[bone].Point(-_rig->bones[bone].pivot);
    }
}

void Pose::Pin(int bone, Vec2 position, LocalPose& local) {
    const int parent = _rig->bones[bone].parent;
    const Vec2 shift = position - _frames[bone].origin;
    const Vec2 localShift = parent < 0 ? shift : _frames[parent].Inverse().Vector(shift);
    local.bones[bone].values[BonePose::X] += localShift.x;
    local.bones[bone].values[BonePose::Y] += localShift.y;
    Resolve(local);
}

bool Pose::Shows(int index) const {
    const RigPart& part = _rig->parts[index];
    if (_tints[part.bones.back()].a <= 0) return false;
    if (part.slot < 0) return true;
    const std::vector<int>& shown = _rig->slots[part.slot].variants[_variants[part.slot]].parts;
    return std::ranges::count(shown, index) > 0;
}

void Pose::Place(int bone, const LocalPose& local) {
    using enum BonePose::Property;
    const auto& values = local.bones[bone].values;
    const int parent = _rig->bones[bone].parent;
    const Vec2 rest = parent < 0 ? _rig->bones[bone].pivot : RestSpan(parent, bone);
    const Affine frame =
        Affine::From(rest + Vec2(values[X], values[Y]), values[Rotation], {values[ScaleX], values[ScaleY]});
    const Color tint{values[Red], values[Green], values[Blue], values[Alpha]};
    _frames[bone] = parent < 0 ? frame : _frames[parent] * frame;
    _tints[bone] = parent < 0 ? tint : _tints[parent] * tint;
}

void Pose::PlaceDescendants(const std::vector<int>& chain, const LocalPose& local) {
    std::vector<bool> moved(_frames.size());
    for (int bone : chain) moved[bone] = true;
    for (int bone = chain.front() + 1; bone < std::ssize(_frames); ++bone) {
        if (moved[bone] || !moved[_rig->bones[bone].parent]) continue;
        Place(bone, local);
        moved[bone] = true;
    }
}

void Pose::ReachWithLeg(const RigReach& reach, const Affine& space) {
    const int thigh = reach.bones[0], shin = reach.bones[1];
    const Affine toSpace = space.Inverse();
    const Vec2 hip = toSpace.Point(_frames[thigh].origin), foot = toSpace.Point(_frames[reach.target].origin);
    const Vec2 upper = RestSpan(thigh, shin), lower = RestSpan(shin, reach.target);
    const float distance = std::max(glm::distance(hip, foot), TINY);

    // A near foot shortens the leg as well as bending it. One out of reach stretches it, so that it never comes off.
    const float shortening = std::min(std::lerp(1.f, distance / glm::length(upper + lower), LEG_GIVE), 1.f);
    const float stretch = std::max(shortening, distance / (glm::length(upper) + glm::length(lower)));
    const float a = glm::length(upper) * stretch, b = glm::length(lower) * stretch;
    const float hipAngle = std::acos(std::clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1.f, 1.f));
    const Vec2 knee = hip + Rotated({a, 0}, AngleOf(foot - hip) + reach.kneeSide * Degrees(hipAngle));

    _frames[thigh] = space * Spanning(upper, hip, knee);
    _frames[shin] = space * Spanning(lower, knee, foot);
}

void Pose::ReachWithNeck(const RigReach& reach, const Affine& space) {
    const int head = reach.bones.back();
    const size_t links = reach.bones.size() - 1;
    const Affine toSpace = space.Inverse();
    const auto joint = [&](size_t i) { return toSpace.Point(_frames[reach.bones[i]].origin); };
    const Vec2 base = joint(0), target = toSpace.Point(_frames[reach.target].origin);
    const Affine animatedHead = toSpace * _frames[head];
    const Vec2 animatedEnd = animatedHead.Point(RestSpan(head, reach.target));
    const float turn = DeltaAngle(AngleOf(animatedEnd - base), AngleOf(target - base));

    // The animated curve is kept, and bent a little more at every joint.
    std::vector<Vec2> curve{Vec2()};
    for (size_t i = 0; i < links; ++i) {
        const float share = static_cast<float>(i + 1) / static_cast<float>(links);
        curve.push_back(curve.back() + Rotated(joint(i + 1) - joint(i), turn * share));
    }
    if (glm::length(curve.back()) < TINY) return;

    // The head turns half as far and lies on the target; the curve is then turned and stretched to meet the head.
    _frames[head] = space * Affine::From(target, turn / 2) * Affine::From(-animatedEnd) * animatedHead;
    const Vec2 span = joint(links) - base;
    const float fitTurn = AngleOf(span) - AngleOf(curve.back());
    const float fitStretch = glm::length(span) / glm::length(curve.back());
    for (Vec2& point : curve) point = base + Rotated(point, fitTurn) * fitStretch;
    for (size_t i = 0; i < links; ++i) {
        const int bone = reach.bones[i];
        _frames[bone] = space * Spanning(RestSpan(bone, reach.bones[i + 1]), curve[i], curve[i + 1]);
    }
}

Vec2 Pose::RestSpan(int from, int to) const {
    return _rig->bones[to].pivot - _rig->bones[from].pivot;
}
