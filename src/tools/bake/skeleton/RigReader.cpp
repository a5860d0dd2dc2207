/*
 * Builds a Rig from one or more source files, turning positions in the drawing into the object's
 * coordinates on the way. Names are resolved to indices as they are read, so whatever is referred
 * to has to come first: bones before reaches and parts, parts before slots. Parts are the
 * exception: they stay in a list in drawing order, where they can still be inserted between others
 * or hidden. Finish gives them their final indices and enters them in their variants, so it comes
 * after every Add and Hide.
 */
#include "tools/bake/skeleton/RigReader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/bake/pictures/Drawing.h"
#include "tools/bake/skeleton/Names.h"

namespace {

/// Where the group's name starts in "group" or "drawing#group".
size_t GroupStart(const std::string& sprite) {
    const size_t mark = sprite.find('#');
    return mark == sprite.npos ? 0 : mark + 1;
}

/// `forward` is the side that the character faces.
float ReadKneeSide(const SourceNode& knee, Vec2 toKnee, Vec2 toFoot, float forward) {
    if (!knee) {
        // The knee's distance from that line as a share of the line's length. With the foot at (0,
        // -100) and the knee at (5, -50) from the hip, it is 500 / 10000 = 0.05, so the side is 1.
        // Up to 0.001 the leg counts as straight and bends forward.
        const float drawn = (toFoot.x * toKnee.y - toFoot.y * toKnee.x) / glm::dot(toFoot, toFoot);
        return std::abs(drawn) > 0.001f ? std::copysign(1.f, drawn) : forward;
    }
    if (knee.Text() != "forward" && knee.Text() != "back") knee.Fail("expected forward or back");
    return knee.Text() == "forward" ? forward : -forward;
}

}  // namespace

Vec2 ReadPoint(const SourceNode& node) {
    const std::vector<SourceNode> items = node.Items();
    if (items.size() != 2) node.Fail("expected [x, y]");
    return {items[0].Number(), items[1].Number()};
}

// The root is bone 0, which AddBone takes as the parent where none is named.
RigReader::RigReader(const Affine& toObject) : _toObject(toObject) {
    _rig.bones.push_back({.name = "root", .pivot = toObject.origin});
}

void RigReader::SetDrawing(const SourceNode& where, const std::string& name) {
    _drawing = FindSource(where, name, ".svg");
}

// Can be called for several files in turn. Later ones may refer to earlier bones and parts, and
// may add variants to earlier slots.
void RigReader::Add(const SourceNode& file) {
    if (file["drawing"]) SetDrawing(file["drawing"], file["drawing"].Text());
    for (const auto& [name, node] : file["bones"].Entries()) AddBone(name, node);
    for (const SourceNode& node : file["reach"].Items()) AddReach(node);
    AddParts(file["parts"]);
    for (const auto& [name, node] : file["slots"].Entries()) AddSlot(name, node);
}

// Also takes the parts out of their variants, since until Finish only the part itself knows which
// variants it is in.
void RigReader::Hide(const SourceNode& pattern) {
    if (_parts.remove_if([&](const NamedPart& part) { return Matches(pattern.Text(), part.name); }) == 0) {
        pattern.Fail(fmt::format("there is no part '{}'", pattern.Text()));
    }
}

Rig RigReader::Finish() const {
    Rig rig = _rig;
    for (const NamedPart& named : _parts) {
        for (int variant : named.variants) {
            // The size before the push is the index that this part is about to get. A part in no
            // slot has no variants, so its slot is not used as an index.
            rig.slots[named.part.slot].variants[variant].parts.push_back(static_cast<int>(rig.parts.size()));
        }
        rig.parts.push_back(named.part);
    }
    return rig;
}

void RigReader::AddBone(const SourceNode& name, const SourceNode& node) {
    node.AllowKeys({"parent", "at", "tip"});
    if (IndexOfName(_rig.bones, name.Text()) >= 0) name.Fail(fmt::format("there is a bone '{}' already", name.Text()));
    // The parent is looked up before this bone is added, so a parent's index is always lower than
    // its child's and there can be no circles.
    RigBone bone{name.Text(), node["parent"] ? Bone(node["parent"]) : 0,
                 _toObject.Point(ReadPoint(node.Required("at")))};
    if (node["tip"]) {
        bone.hasTip = true;
        bone.tip = _toObject.Point(ReadPoint(node["tip"]));
    }
    _rig.bones.push_back(bone);
}

// Takes a chain in which each bone is the child of the one before, and the bone that the chain
// reaches for.
void RigReader::AddReach(const SourceNode& node) {
    node.AllowKeys({"bones", "target", "knee"});
    RigReach reach{.target = Bone(node.Required("target"))};
    for (const SourceNode& name : node.Required("bones").Items()) {
        const RigBone& bone = _rig.bones[Bone(name)];
        if (!reach.bones.empty() &&
            (bone.parent != reach.bones.back() || bone.pivot == _rig.bones[bone.parent].pivot)) {
            name.Fail(fmt::format("'{}' has to hang on the bone before it, at some distance", bone.name));
        }
        reach.bones.push_back(Bone(name));
    }
    if (reach.bones.size() < 2) node.Fail("a reach needs two bones or more");
    if (reach.target == 0) node.Fail("the root cannot be a target");
    // Walks from the target up through its parents. Looking for the first bone of the chain is
    // enough, as the others hang on it.
    for (int bone = reach.target; bone >= 0; bone = _rig.bones[bone].parent) {
        if (bone == reach.bones.front()) node.Fail("the target must not hang on the bones that reach for it");
    }
    const Vec2 hip = _rig.bones[reach.bones[0]].pivot, knee = _rig.bones[reach.bones[1]].pivot;
    const Vec2 foot = _rig.bones[reach.target].pivot;
    if (foot == hip || foot == knee) node.Fail("the target has to lie where the last bone ends");
    // The side that counts as forward changes with a mirror in x.
    reach.kneeSide = ReadKneeSide(node["knee"], knee - hip, foot - hip, std::copysign(1.f, _toObject.x.x));
    _rig.reaches.push_back(reach);
}

// A key with a * makes a part of each matching group that has no entry of its own here and is not
// a part yet. So `arm-*` can serve all arms but the one listed by itself.
void RigReader::AddParts(const SourceNode& parts) {
    for (const auto& [key, node] : parts.Entries()) {
        const std::string pattern = key.Text();
        if (pattern.find('*') == pattern.npos) {
            AddPart(pattern, node);
            continue;
        }
        const size_t before = _parts.size();
        for (const std::string& group : GroupsOf(DrawingOf(key, pattern))) {
            // Keeps the drawing's prefix: for `hats#hat-*`, the group `hat-red` becomes the part
            // `hats#hat-red`.
            const std::string name = pattern.substr(0, GroupStart(pattern)) + group;
            const bool isListed = parts[name] || std::ranges::count(_parts, name, &NamedPart::name) > 0;
            if (Matches(pattern, name) && !isListed) AddPart(name, node);
        }
        if (_parts.size() == before) key.Fail(fmt::format("no further group matches '{}'", pattern));
    }
}

void RigReader::AddPart(const std::string& name, const SourceNode& node) {
    if (node.IsMap())
        node.AllowKeys({"bone", "bones", "soft", "sprite", "pivot", "scale", "rotate", "behind", "above"});
    if (std::ranges::count(_parts, name, &NamedPart::name) > 0)
        node.Fail(fmt::format("there is a part '{}' already", name));

    // The part's name only stands in for a missing `sprite`, so two parts with different names can
    // show the same group.
    const std::string sprite = node["sprite"] ? node["sprite"].Text() : name;
    const std::string group = sprite.substr(GroupStart(sprite));
    const Source drawing = DrawingOf(node, sprite);
    if (std::ranges::count(GroupsOf(drawing), group) == 0)
        node.Fail(fmt::format("{} has no group '{}'", drawing.path, group));

    RigPart part{.sprite = drawing.Without(".svg") + "#" + group, .softness = std::min(node["soft"].Positive(1), 1.f)};
    // A node that is not a map is itself the bone or the list of bones.
    const SourceNode bones = !node.IsMap() ? node : node["bones"] ? node["bones"] : node.Required("bone");
    for (const SourceNode& bone : bones.Items()) part.bones.push_back(Bone(bone));
    if (part.bones.empty()) node.Fail("a part needs a bone");

    // Bones are stored in the object's coordinates, but pivots are written in the drawing's, so
    // the joint is taken back there.
    const Vec2 joint = _toObject.Inverse().Point(_rig.bones[part.bones.front()].pivot);
    const Vec2 pivot = node["pivot"] ? ReadPoint(node["pivot"]) : joint;
    const Vec2 scale = node["scale"].IsList() ? ReadPoint(node["scale"]) : Vec2(node["scale"].Number(1));
    // From right to left: moves the pivot to the origin, scales and rotates there, puts it on the
    // joint, then goes over to the object. With a pivot of (4, 5) and a joint at (10, 20), the
    // point (4, 5) lands on (10, 20). With the defaults the part stays where it was drawn.
    part.fromDrawing = _toObject * Affine::From(joint, node["rotate"].Number(0), scale) * Affine::From(-pivot);

    // Parts later in the list lie above earlier ones. A new part goes on top by default, and
    // `above` wins if `behind` is given too.
    auto place = _parts.end();
    if (node["behind"]) place = Part(node, node["behind"].Text());
    if (node["above"]) place = std::next(Part(node, node["above"].Text()));
    _parts.insert(place, {name, part});
}

// In a list, each variant stands for the part named after slot and variant: `open` in the slot
// `mouth` shows `mouth-open`, and `none` shows nothing. A map names the parts itself. The first
// variant matters most, as moves fall back to variant 0.
void RigReader::AddSlot(const SourceNode& name, const SourceNode& node) {
    if (IndexOfName(_rig.slots, name.Text()) < 0) _rig.slots.push_back({name.Text()});
    const int slot = IndexOfName(_rig.slots, name.Text());
    if (node.IsMap()) {
        for (const auto& [variant, parts] : node.Entries()) {
            std::vector<std::string> names;
            for (const SourceNode& part : parts.Items()) names.push_back(part.Text());
            AddVariant(slot, variant, names);
        }
    } else {
        for (const SourceNode& variant : node.Items()) {
            std::vector<std::string> names;
            if (variant.Text() != "none") names.push_back(name.Text() + "-" + variant.Text());
            AddVariant(slot, variant, names);
        }
    }
    if (_rig.slots[slot].variants.empty()) name.Fail("a slot needs a variant");
}

// A part can belong to several variants, but only within one slot, as it has room for a single
// slot index.
void RigReader::AddVariant(int slot, const SourceNode& name, const std::vector<std::string>& parts) {
    std::vector<RigVariant>& variants = _rig.slots[slot].variants;
    if (IndexOfName(variants, name.Text()) >= 0) name.Fail(fmt::format("there is a variant '{}' already", name.Text()));
    for (const std::string& partName : parts) {
        NamedPart& named = *Part(name, partName);
        if (named.part.slot >= 0 && named.part.slot != slot)
            name.Fail(fmt::format("'{}' is in another slot", partName));
        named.part.slot = slot;
        // The variant is added after the loop, so the size is still its index-to-be.
        named.variants.push_back(static_cast<int>(variants.size()));
    }
    variants.push_back({name.Text()});
}

int RigReader::Bone(const SourceNode& name) const {
    const int bone = IndexOfName(_rig.bones, name.Text());
    if (bone < 0) name.Fail(fmt::format("there is no bone '{}' (a parent comes before its children)", name.Text()));
    return bone;
}

std::list<RigReader::NamedPart>::iterator RigReader::Part(const SourceNode& where, const std::string& name) {
    const auto found = std::ranges::find(_parts, name, &NamedPart::name);
    if (found == _parts.end()) where.Fail(fmt::format("there is no part '{}'", name));
    return found;
}

// A name such as `hats#red` brings its own drawing, `hats.svg`; a plain group name belongs to the
// drawing set last.
Source RigReader::DrawingOf(const SourceNode& where, const std::string& sprite) const {
    if (GroupStart(sprite) > 0) return FindSource(where, sprite.substr(0, GroupStart(sprite) - 1), ".svg");
    if (_drawing.path.empty()) where.Fail("name a 'rig' or a 'drawing' first");
    return _drawing;
}

// Parses a drawing only the first time its path comes up, as every part asks for the groups.
const std::vector<std::string>& RigReader::GroupsOf(const Source& drawing) {
    const auto [entry, isNew] = _groups.try_emplace(drawing.path);
    if (!isNew) return entry->second;
    const Drawing parsed(drawing);
    for (const SpriteOptions& sprite : parsed.Sprites()) entry->second.push_back(sprite.id);
    return entry->second;
}
