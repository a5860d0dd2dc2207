#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/Callback.h"

struct Binding;

/// Names one listener, for `Remove`.
enum class ListenerId : uint64_t { None };

/// What events share whatever their arguments. Listeners run in the order in which they were added and end
/// with their owners. One added while the event is raised waits for the next time; one removed is skipped.
class EventBase {
public:
    /// A pointer to each argument.
    using Arguments = const void* const*;

    void Remove(ListenerId id);
    void RemoveAll(Owner owner);
    /// Removes every listener that code has added. Bindings from content stay.
    void Clear();
    int ListenerCount() const;

    /// For the scene loader: listeners that a content file asked for, which copies of the object get too.
    void Bind(Callback<Arguments> call, std::shared_ptr<const Binding> binding);
    std::vector<std::shared_ptr<const Binding>> Bindings() const;

protected:
    /// The bytes of a pointer to a method, by which its listener can be found again.
    using MethodKey = std::array<char, 16>;

    template <class Function>
    static MethodKey KeyOf(const Function& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    ListenerId Add(Callback<Arguments> call, MethodKey key);
    void RemoveMethod(Owner owner, MethodKey key);
    void Raise(Arguments arguments) const;

private:
    struct Listener {
        ListenerId id;
        Callback<Arguments> call;
        MethodKey key{};
        std::shared_ptr<const Binding> binding;
    };

    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

/// A list of listeners. `onClear.Listen(this, &Manager::Next)` adds one and `onClear()` raises the event.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = Callback<const Args&...>;

    /// `function` is a method of `owner` or a lambda; either may leave out the arguments.
    template <class Pointer, class Function>
    ListenerId Listen(Pointer owner, Function function) {
        const MethodKey key = KeyOf(function);
        return Add(Unpacking(Listener(owner, std::move(function)), std::index_sequence_for<Args...>()), key);
    }
    ListenerId Listen(Listener listener) {
        return Add(Unpacking(std::move(listener), std::index_sequence_for<Args...>()), {});
    }

    using EventBase::Remove;
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }

    void operator()(const Args&... args) const {
        const void* arguments[] = {&args..., nullptr};
        Raise(arguments);
    }

private:
    template <size_t... INDEX>
    static Callback<Arguments> Unpacking(Listener listener, std::index_sequence<INDEX...>) {
        const Owner owner = listener.GetOwner();
        return {owner, [listener = std::move(listener)]([[maybe_unused]] Arguments arguments) {
                    listener(*static_cast<const std::remove_reference_t<Args>*>(arguments[INDEX])...);
                }};
    }
};
