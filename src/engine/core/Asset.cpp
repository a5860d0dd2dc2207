#include "engine/core/Asset.h"

#include <map>
#include <mutex>
#include <set>

#include <fmt/core.h>

#include "engine/core/Content.h"

namespace {

using Key = std::pair<std::string_view, std::string>;

std::mutex cacheMutex;
std::map<Key, std::weak_ptr<void>> cache;

/// Marks an asset as being loaded by this thread, to catch one that needs itself.
class Underway {
public:
    explicit Underway(const Key& key) : _key(key) {
        if (!_keys.insert(key).second) throw ContentError(fmt::format("'{}' refers to itself", key.second));
    }
    ~Underway() { _keys.erase(_key); }

private:
    inline static thread_local std::set<Key> _keys;
    const Key& _key;
};

}  // namespace

std::shared_ptr<void> Assets::Fetch(const std::type_info& type, const std::string& name, Loader load) {
    const Key key{type.name(), name};
    std::unique_lock lock(cacheMutex);
    if (auto known = cache[key].lock()) return known;

    // Unlocked, so that a slow load on one thread never holds up the other. If both load it, the first wins.
    lock.unlock();
    const Underway underway(key);
    const std::shared_ptr<void> loaded = load(name);
    const std::lock_guard relock(cacheMutex);
    if (auto known = cache[key].lock()) return known;
    cache[key] = loaded;
    return loaded;
}

std::shared_ptr<void> Assets::Fetch(const std::type_info& type, const ContentNode& name, Loader load) {
    const std::string fullName = Content::Resolve(name.Text(), name.File());
    try {
        return Fetch(type, fullName, load);
    } catch (const std::exception& error) {
        name.Fail(fmt::format("cannot load the {} '{}': {}", SimpleTypeName(type), name.Text(), error.what()));
    }
}

void Assets::Forget() {
    const std::lock_guard lock(cacheMutex);
    cache.clear();
}
