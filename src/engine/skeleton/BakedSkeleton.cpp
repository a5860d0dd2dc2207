/*
 * Writes a skeleton to bytes and reads it back through one recursive Transfer, so both directions
 * share the same order of fields. Writer appends to its string, while Reader takes bytes off the
 * front of a view. Values are stored as they lie in memory, so both sides must agree on sizes,
 * padding and byte order.
 */
#include "engine/skeleton/BakedSkeleton.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace {

// The only mark of the layout. Change it whenever a record's fields or their order change, or
// older bytes would be read into the wrong fields.
constexpr std::string_view SIGNATURE = "skeleton 1\n";

// The fields of each record in file order, for writing and reading alike. Plain records are copied whole.
auto Fields(RigBone& r) {
    return std::tie(r.name, r.parent, r.pivot, r.hasTip, r.tip);
}
auto Fields(RigReach& r) {
    return std::tie(r.bones, r.target, r.kneeSide);
}
auto Fields(RigPart& r) {
    return std::tie(r.sprite, r.fromDrawing, r.bones, r.softness, r.slot);
}
auto Fields(RigVariant& r) {
    return std::tie(r.name, r.parts);
}
auto Fields(RigSlot& r) {
    return std::tie(r.name, r.variants);
}
auto Fields(Rig& r) {
    return std::tie(r.bones, r.reaches, r.parts, r.slots);
}
auto Fields(AnimationChannel& r) {
    return std::tie(r.bone, r.property, r.samples);
}
auto Fields(AnimationEvent& r) {
    return std::tie(r.time, r.name);
}
auto Fields(Animation& r) {
    return std::tie(r.name, r.duration, r.channels, r.swaps, r.events);
}
auto Fields(BakedSkeleton& r) {
    return std::tie(r.rig, r.animations, r.mix);
}

struct Writer {
    std::string bytes;

    void Copy(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
    // Does nothing; it lets Transfer make the same calls on both streams.
    void Expect(size_t) {}
};

struct Reader {
    std::string_view bytes;

    void Copy(void* data, size_t size) {
        Expect(size);
        std::memcpy(data, bytes.data(), size);
        bytes.remove_prefix(size);
    }
    void Expect(size_t size) const {
        if (size > bytes.size()) throw std::runtime_error("the baked skeleton is cut short");
    }
};

template <class Stream, class T>
void Transfer(Stream& stream, T& value) {
    // Plain values go as raw memory, strings and vectors as a 32-bit count and their elements,
    // other records field by field. The string "hip" takes 4 + 3 = 7 bytes.
    if constexpr (std::is_trivially_copyable_v<T>) {
        stream.Copy(&value, sizeof value);
    } else if constexpr (requires { value.resize(0); }) {
        auto count = static_cast<uint32_t>(value.size());
        Transfer(stream, count);
        // Each element takes at least one byte, so a count above the bytes left is rejected before
        // resize allocates for it.
        stream.Expect(count);
        value.resize(count);
        for (auto& element : value) Transfer(stream, element);
    } else {
        std::apply([&](auto&... fields) { (Transfer(stream, fields), ...); }, Fields(value));
    }
}

}  // namespace

std::string BakedSkeleton::ToBytes() const {
    Writer writer{std::string(SIGNATURE)};
    // Transfer needs a mutable value because reading shares it.
    BakedSkeleton copy = *this;
    Transfer(writer, copy);
    return writer.bytes;
}

BakedSkeleton BakedSkeleton::FromBytes(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE)) throw std::runtime_error("not a baked skeleton of this version");
    Reader reader{bytes.substr(SIGNATURE.size())};
    BakedSkeleton skeleton;
    Transfer(reader, skeleton);
    return skeleton;
}
