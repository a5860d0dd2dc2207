#pragma once

#include <memory>
#include <string>

#include "engine/core/ContentNode.h"
#include "engine/core/Ref.h"

/// A picture, sound, skeleton, template or data object, shared by all who use it and freed with the last of them.
/// Following an empty one stops the current callback, as with a `Ref`.
template <class T>
class Asset : public std::shared_ptr<T> {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class Other>
        requires std::is_convertible_v<Other*, T*>
    Asset(std::shared_ptr<Other> asset) : std::shared_ptr<T>(std::move(asset)) {}

    T* operator->() const {
        if (!*this) ThrowDeadReference(typeid(T*));
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};

/// Loads each asset once for as long as anybody holds it. A type is loadable when it has
/// `static std::shared_ptr<T> Load(const std::string& name)`, which throws `ContentError` and may be called on
/// the loader thread.
class Assets {
public:
    /// `name` starts from the content folder. Throws `ContentError`.
    template <class T>
    static Asset<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(Fetch(typeid(T), name, &LoadErased<T>));
    }

    /// The asset that a content file names; an error points at that place.
    template <class T>
    static Asset<T> Load(const ContentNode& name) {
        return std::static_pointer_cast<T>(Fetch(typeid(T), name, &LoadErased<T>));
    }

    /// Forgets what was loaded, when the content folders go.
    static void Forget();

private:
    using Loader = std::shared_ptr<void> (*)(const std::string& name);

    template <class T>
    static std::shared_ptr<void> LoadErased(const std::string& name) {
        return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(name));
    }

    static std::shared_ptr<void> Fetch(const std::type_info& type, const std::string& name, Loader load);
    static std::shared_ptr<void> Fetch(const std::type_info& type, const ContentNode& name, Loader load);
};
