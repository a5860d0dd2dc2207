/*
 * Gives each object a slot and that slot's current generation, which together make up its id.
 */
#include "engine/core/Object.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

struct Slots {
    std::mutex mutex;
    std::vector<uint32_t> vacant;
    uint32_t used = 0;
};

/// Never destroyed: objects held by other statics may die after it would.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

std::atomic<uint32_t> Object::_generations[SLOT_COUNT];

Object::Object() {
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    if (slots.vacant.empty()) {
        // Slot 0 is never handed out, as it marks the empty id.
        if (slots.used + 1 == SLOT_COUNT) throw std::length_error("too many objects");
        _id.slot = ++slots.used;
    } else {
        _id.slot = slots.vacant.back();
        slots.vacant.pop_back();
    }
    _id.generation = _generations[_id.slot];
}

Object::~Object() {
    // Must come before the slot is vacant again: once generation 0 of slot 5 ends, the next object
    // there gets 1, and old references stay dead.
    ++_generations[_id.slot];
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    slots.vacant.push_back(_id.slot);
}

int Object::LiveCount() {
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    return static_cast<int>(slots.used - slots.vacant.size());
}
