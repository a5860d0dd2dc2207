#pragma once

#include <atomic>
#include <cstdint>

/// Names one object for the life of the process. The default id names none.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return slot != 0; }
    bool operator==(const ObjectId&) const = default;
};

/// The base of all that a `Ref` can point to and all that can own a callback.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return _id; }

    static bool IsAlive(ObjectId id) {
        return id && _generations[id.slot].load(std::memory_order_relaxed) == id.generation;
    }
    /// How many objects there are, templates included; for finding leaks.
    static int LiveCount();

private:
    static constexpr uint32_t SLOT_COUNT = 1 << 20;

    /// Atomic because the loader thread builds objects while the main thread tests references.
    static std::atomic<uint32_t> _generations[SLOT_COUNT];
    ObjectId _id;
};
