/*
 * Collects named move definitions from files and turns them into Moves for one rig when asked.
 * Definitions are kept as unread nodes, and a later one replaces an earlier one of the same name
 * without removing it. Build finds the latest and reads it recursively, since a move can play,
 * layer or list others. The definition being read travels along as the owner, which decides how
 * distances are scaled, whether tuning applies and which names may be missing. Files have to be
 * added before Build, because size and tuning are looked up only then.
 */
#include "tools/bake/skeleton/MoveLibrary.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "tools/bake/skeleton/Names.h"

namespace {

constexpr float MOST_SECONDS = 120;
// Keeps named moves clear of a length of 0: even the shortest gets ceil(0.02 * 60) = 2 sampling
// steps.
constexpr float LEAST_SECONDS = 0.02f;
constexpr int MOST_REPEATS = 200;

/// Any other key of a move names bones.
const std::set<std::string> MOVE_KEYS = {"length", "speed",  "play", "repeat", "part",
                                         "with",   "amount", "show", "events"};

Curve Scaled(const Curve& curve, float factor, float offset = 0) {
    return [=](float time) { return offset + factor * curve(time); };
}

// Move::Add combines keys that reach the same channel: `scale` 2 with `sx` 0.5 gives 1 across and
// 2 upright, and the x of a `step` is added to a plain `x`. Distances alone are scaled to the rig.
void AddChannels(const SourceNode& node, int bone, float delay, float distanceScale, Move& move) {
    using enum BonePose::Property;
    const auto add = [&](const char* key, BonePose::Property property, float factor = 1, int colorComponent = -1) {
        if (!node[key]) return;
        const CurveSyntax syntax{BonePose().values[property], delay, colorComponent};
        move.Add({bone, property}, Scaled(ReadCurve(node[key], syntax), factor));
    };
    add("x", X, distanceScale);
    add("y", Y, distanceScale);
    add("rotate", Rotation);
    add("scale", ScaleX);
    add("scale", ScaleY);
    add("sx", ScaleX);
    add("sy", ScaleY);
    add("tint", Red, 1, 0);
    add("tint", Green, 1, 1);
    add("tint", Blue, 1, 2);
    add("alpha", Alpha);
    // A squash of 0.2 makes the bone 1.2 wide and 0.8 high. It rests at 0 because it is an offset
    // from full size.
    if (node["squash"]) {
        const Curve squash = ReadCurve(node["squash"], {0, delay});
        move.Add({bone, ScaleX}, Scaled(squash, 1, 1));
        move.Add({bone, ScaleY}, Scaled(squash, -1, 1));
    }
    if (node["step"]) {
        const StepCurves step = ReadStep(node["step"], delay);
        move.Add({bone, X}, Scaled(step.x, distanceScale));
        move.Add({bone, Y}, Scaled(step.y, distanceScale));
        move.Add({bone, Rotation}, step.rotation);
    }
}

// Equal ends are refused too, as Excerpt divides by the distance between them.
Move ReadExcerpt(const SourceNode& part, const Move& move) {
    const std::vector<SourceNode> ends = part.Items();
    if (ends.size() != 2 || ReadTime(ends[0]) >= ReadTime(ends[1])) part.Fail("expected [from, to], in that order");
    return move.Excerpt(ReadTime(ends[0]), ReadTime(ends[1]));
}

int ReadRepeats(const SourceNode& repeat) {
    const float times = repeat.Positive(1);
    if (times != std::floor(times) || times > MOST_REPEATS) {
        repeat.Fail(fmt::format("expected a whole number up to {}", MOST_REPEATS));
    }
    return static_cast<int>(times);
}

}  // namespace

// `lacks` has to be read before `tune`, whose bone names may be excused by it. Included moves go
// in before the file's own, so that the own ones win. Size and tuning from a later file also
// affect included moves added earlier.
void MoveLibrary::AddFile(const SourceNode& file) {
    _size = file["size"].Positive(_size);
    for (const SourceNode& name : file["lacks"].Items()) _lacks.push_back(name.Text());
    for (const auto& [key, amount] : file["tune"].Entries()) {
        for (int bone : BonesNamed(key, {.node = file})) _tune[bone] = amount.Number();
    }
    // BonesNamed gives -1 for an excused missing bone, but to Amplify -1 means all bones, so that
    // entry must not stay.
    _tune.erase(-1);
    for (const SourceNode& name : file["include"].Items()) {
        Include(SourceNode::Parse(FindSource(name, name.Text(), ".moves.yaml")));
    }
    AddOwn(file["moves"]);
}

// These definitions keep size 0 and are not marked as included, so their distances and amounts are
// taken as written.
void MoveLibrary::AddOwn(const SourceNode& moves) {
    for (const auto& [name, node] : moves.Entries()) _definitions.push_back({name.Text(), node});
}

// Each definition carries its file's size and optional names, since moves from several files can
// end up in one result.
void MoveLibrary::Include(const SourceNode& file) {
    file.AllowKeys({"size", "optional", "moves"});
    std::vector<std::string> optional;
    for (const SourceNode& name : file["optional"].Items()) optional.push_back(name.Text());
    for (const auto& [name, node] : file.Required("moves").Entries()) {
        _definitions.push_back({name.Text(), node, true, file["size"].Positive(0), optional});
    }
}

std::vector<std::string> MoveLibrary::Names() const {
    std::vector<std::string> names;
    for (const Definition& definition : _definitions) {
        if (std::ranges::count(names, definition.name) == 0) names.push_back(definition.name);
    }
    return names;
}

Move MoveLibrary::Build(const std::string& name) {
    return Read(*Find(name));
}

/// Passing over the ones being read lets a move build on the one that it replaces, and rules out circles.
MoveLibrary::Definition* MoveLibrary::Find(const std::string& name) {
    // Searches from the back so that the latest definition wins. While a rig's own `walk` is being
    // read, `play: walk` inside it finds the included `walk`; with no other left, the result is
    // null.
    const auto found = std::find_if(_definitions.rbegin(), _definitions.rend(), [&](const Definition& definition) {
        return definition.name == name && !definition.isBeingRead;
    });
    return found == _definitions.rend() ? nullptr : &*found;
}

// The flag has to be set for the whole nested read, as Find relies on it to end the recursion.
Move MoveLibrary::Read(Definition& definition) {
    definition.isBeingRead = true;
    Move move = Read(definition.node, definition);
    definition.isBeingRead = false;
    if (move.seconds < LEAST_SECONDS || move.seconds > MOST_SECONDS) {
        definition.node.Fail(fmt::format("a move lasts from {} to {} seconds", LEAST_SECONDS, MOST_SECONDS));
    }
    return move;
}

// A list plays its items in turn with smooth joins, a plain text names another move, and a map
// describes one.
Move MoveLibrary::Read(const SourceNode& node, const Definition& owner) {
    if (node.IsList()) {
        std::vector<Move> moves;
        for (const SourceNode& item : node.Items()) moves.push_back(Read(item, owner));
        if (moves.empty()) node.Fail("expected at least one move");
        return Move::Sequence(moves, true);
    }
    if (!node.IsMap()) {
        Definition* definition = Find(node.Text());
        // The named move is read with itself as the owner, so its distances are scaled by its own
        // file's size.
        if (definition) return Read(*definition);
        // The name exists, but all its definitions are being read at the moment.
        const bool isCircle = std::ranges::count(Names(), node.Text()) > 0;
        node.Fail(
            fmt::format(fmt::runtime(isCircle ? "the move '{}' plays itself" : "there is no move '{}'"), node.Text()));
    }

    // The order matters: `amount` amplifies the base, the layers and the move's own bones
    // together, and `show` comes after the layers so that it can take their slots over. Event
    // times refer to the finished move: with `repeat: 3`, an event at 0.5 falls in the middle of
    // the second round.
    Move move = ReadBase(node, owner);
    for (const SourceNode& layer : node["with"].Items()) move.Layer(Read(layer, owner));
    for (const auto& [channel, curve] : ReadBones(node, owner).curves) move.Add(channel, curve);
    if (node["amount"]) move.Amplify(node["amount"].Number());
    ReadShow(node["show"], owner, move);
    for (const auto& [time, names] : node["events"].Entries()) {
        for (const SourceNode& name : names.Items()) move.events.push_back({ReadTime(time), name.Text()});
    }
    return move;
}

// Cuts first, then repeats, then sets the length, so `length` covers all the repeats together.
// `speed` divides it: length 3 at speed 2 lasts 1.5 seconds.
Move MoveLibrary::ReadBase(const SourceNode& node, const Definition& owner) {
    if (!node["play"]) {
        node.Required("length");
        if (node["repeat"] || node["part"]) node.Fail("'repeat' and 'part' need a move to 'play'");
    }
    Move move = node["play"] ? Read(node["play"], owner) : Move();
    if (node["part"]) move = ReadExcerpt(node["part"], move);
    move = move.Repeated(ReadRepeats(node["repeat"]));
    move.seconds = node["length"].Positive(move.seconds) / node["speed"].Positive(1);
    return move;
}

// Returns only the channels written in this node, in a Move of their own. That way tuning does not
// touch what came from `play` or `with`, which was tuned when it was read.
Move MoveLibrary::ReadBones(const SourceNode& node, const Definition& owner) const {
    // Distances written for a size of 80 grow by 1.5 on a rig of 120. Without both sizes they stay
    // as they are.
    const float distanceScale = owner.size > 0 && _size > 0 ? _size / owner.size : 1;
    Move move;
    for (const auto& [key, channels] : node.Entries()) {
        if (MOVE_KEYS.contains(key.Text())) continue;
        const std::vector<int> bones = BonesNamed(key, owner);
        channels.AllowKeys(
            {"rotate", "x", "y", "scale", "sx", "sy", "squash", "alpha", "tint", "step", "delay", "lag"});
        float delay = channels["delay"].Number(0);
        for (int bone : bones) {
            if (bone >= 0) AddChannels(channels, bone, delay, distanceScale, move);
            // A missing bone uses up its lag too, so the ones after it keep their timing: with a
            // lag of 0.1, the third bone named is 0.2 late even if the second is missing.
            delay += channels["lag"].Number(0);
        }
    }
    if (owner.isIncluded) {
        for (const auto& [bone, amount] : _tune) move.Amplify(amount, bone);
    }
    return move;
}

void MoveLibrary::ReadShow(const SourceNode& node, const Definition& owner, Move& move) const {
    for (const SourceNode::Entry& entry : node.Entries()) {
        const std::string slotName = entry.first.Text();
        const int slot = IndexOfName(_rig.slots, slotName);
        if (slot < 0) {
            RequireOptional(entry.first, "slot", slotName, owner);
            continue;
        }
        Move::Swaps swaps;
        const auto show = [&](float time, const SourceNode& name) {
            const int variant = IndexOfName(_rig.slots[slot].variants, name.Text());
            if (variant < 0) RequireOptional(name, "variant", slotName + "-" + name.Text(), owner);
            // An excused missing variant falls back to variant 0, which every slot has.
            swaps[time] = std::max(variant, 0);
        };
        if (entry.second.IsMap()) {
            for (const auto& [time, name] : entry.second.Entries()) show(ReadTime(time), name);
        } else {
            show(0, entry.second);
        }
        move.Show(slot, swaps);
    }
}

// Bones come in the order of the patterns, and within one pattern in the rig's order; `lag` counts
// along this order.
std::vector<int> MoveLibrary::BonesNamed(const SourceNode& key, const Definition& owner) const {
    std::vector<int> bones;
    for (const std::string& pattern : SplitNames(key.Text())) {
        const size_t before = bones.size();
        for (int bone = 0; bone < std::ssize(_rig.bones); ++bone) {
            if (Matches(pattern, _rig.bones[bone].name)) bones.push_back(bone);
        }
        if (bones.size() > before) continue;
        RequireOptional(key, "bone", pattern, owner);
        bones.push_back(-1);
    }
    return bones;
}

// Lets a missing name pass if the owner's file calls it optional or the rig says that it lacks it.
void MoveLibrary::RequireOptional(const SourceNode& where, const char* kind, const std::string& name,
                                  const Definition& owner) const {
    // Matches both ways because either side can be a pattern: a listed `tail-*` covers `tail-2`,
    // and a listed `tail-2` covers the key `tail-*`.
    const auto covers = [&](const std::string& listed) { return Matches(listed, name) || Matches(name, listed); };
    if (std::ranges::any_of(owner.optional, covers) || std::ranges::any_of(_lacks, covers)) return;
    where.Fail(fmt::format("{} has no {} '{}'", _rigName, kind, name));
}
