/*
 * Keeps the listeners of an event as shared entries, in the order they were added. Removal empties
 * an entry's call before dropping it from the list, and Raise walks a copy of the pointers, so
 * both see the same entries even when a listener changes the list.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace {

// One counter serves all events, so an id is not reused by another. The first is 1, as 0 is None.
ListenerId NextListenerId() {
    static std::atomic<uint64_t> last = 0;
    return ListenerId{++last};
}

}  // namespace

ListenerId EventBase::Add(Callback<Arguments> call, MethodKey key) {
    // Sweeps out ended listeners, so that they do not pile up in an event that is often listened
    // to.
    std::erase_if(_listeners, [](const auto& listener) { return !listener->call; });
    _listeners.push_back(std::make_shared<Listener>(Listener{NextListenerId(), std::move(call), key}));
    return _listeners.back()->id;
}

void EventBase::Bind(Callback<Arguments> call, std::shared_ptr<const Binding> binding) {
    Add(std::move(call), {});
    // Relies on Add having put the new listener last.
    _listeners.back()->binding = std::move(binding);
}

std::vector<std::shared_ptr<const Binding>> EventBase::Bindings() const {
    std::vector<std::shared_ptr<const Binding>> bindings;
    for (const auto& listener : _listeners) {
        if (listener->binding && listener->call) bindings.push_back(listener->binding);
    }
    return bindings;
}

void EventBase::Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(Owner owner) {
    RemoveIf([&](const Listener& listener) { return listener.call.GetOwner() == owner; });
}

void EventBase::RemoveMethod(Owner owner, MethodKey key) {
    RemoveIf([&](const Listener& listener) { return listener.call.GetOwner() == owner && listener.key == key; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    for (const auto& listener : _listeners) {
        if (!listener->binding && matches(*listener)) listener->call = nullptr;  // also for a Raise under way
    }
    std::erase_if(_listeners, [](const auto& listener) { return !listener->call; });
}

// Counts bindings too, but not ended entries that await the next sweep.
int EventBase::ListenerCount() const {
    return static_cast<int>(std::ranges::count_if(_listeners, [](const auto& listener) { return !!listener->call; }));
}

void EventBase::Raise(Arguments arguments) const {
    const auto listeners = _listeners;  // a listener may change the list, or end the event itself
    for (const auto& listener : listeners) listener->call(arguments);
}
