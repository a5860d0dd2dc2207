#pragma once

#include <functional>
#include <memory>

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

/// A function to call later, together with its owner; once the owner is gone, calling it does nothing.
///
///     Action done{this, &Gate::Close};
///     Action done{this, [this] { _isOpen = false; }};
///     Action done = [] { Log::Info("closed"); };  // only a function that captures nothing needs no owner
///
/// The function may leave out the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>) &&
                (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>)
    Callback(Function function) : Callback(Owner(), function) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Owner owner, Function function) : _owner(owner), _function(Wrap(std::move(function))) {}

    template <class Pointer, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Pointer owner, Method method)
        : Callback(Owner(owner), [owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, decltype(*owner), Args...>) {
                  ((*owner).*method)(args...);
              } else {
                  ((*owner).*method)();
              }
          }) {}

    /// For a function that is meant to outlive every scene and captures no component.
    template <class Function>
    static Callback Unowned(Function function) {
        return {Owner(), std::move(function)};
    }

    explicit operator bool() const { return _function && !_owner.IsGone(); }
    Owner GetOwner() const { return _owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = _function;  // the call may assign to this callback
        Guarded([&] { (*function)(args...); });
    }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<const Stored> Wrap(Function function) {
        if constexpr (std::is_invocable_v<Function, Args...>) {
            return std::make_shared<const Stored>(std::move(function));
        } else {
            return std::make_shared<const Stored>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    Owner _owner;
    std::shared_ptr<const Stored> _function;
};

using Action = Callback<>;
