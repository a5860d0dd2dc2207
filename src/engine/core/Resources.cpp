/*
 * Gathers the entries of every index file into one map the first time it is needed, and answers
 * each lookup from that map.
 */
#include "engine/core/Resources.h"

#include <fmt/core.h>

namespace {

std::map<std::string, ContentNode> ReadNames() {
    std::map<std::string, ContentNode> names;
    for (const std::string& file : Content::List(".resources.yaml")) {
        const ContentNode list = Content::ReadYaml(file);
        for (const ContentNode& entry : list.Entries()) {
            const auto [first, isNew] = names.emplace(entry.Key(), entry);
            if (!isNew) entry.Fail(fmt::format("'{}' is also listed in {}", entry.Key(), first->second.File()));
        }
    }
    return names;
}

}  // namespace

void Resources::ReadIndex() {
    Resources& self = Get();
    const std::lock_guard lock(self._namesMutex);
    // If reading throws, `_names` stays unset and the next lookup reads the files anew.
    if (!self._names) self._names = ReadNames();
}

const ContentNode* Resources::Find(const std::string& path) {
    Resources& self = Get();
    ReadIndex();
    // Read without the lock, since the map no longer changes once `ReadIndex` has returned.
    const auto& names = self._names;
    const auto found = names->find(path);
    return found == names->end() ? nullptr : &found->second;
}
