#pragma once

#include <map>
#include <mutex>

#include "engine/core/Asset.h"
#include "engine/core/Content.h"
#include "engine/core/Guarded.h"

/// A packaged text such as a table or a page. Its name includes the file's extension.
struct TextAsset {
    static std::shared_ptr<TextAsset> Load(const std::string& name) {
        return std::make_shared<TextAsset>(TextAsset{Content::Read(name)});
    }

    std::string text;
};

/// Assets that code asks for by a packaged path such as "Images/star". Every `X.resources.yaml` maps some of
/// those paths to assets; a path that none of them lists is taken as an asset's own name. Safe on any thread.
class Resources : public Service<Resources> {
public:
    /// Logs an error and gives an empty asset when it is missing or broken.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        Asset<T> asset;
        Guarded([&] {
            const ContentNode* name = Find(path);
            asset = name ? Assets::Load<T>(*name) : Assets::Load<T>(path);
        });
        return asset;
    }

    static bool IsListed(const std::string& path) { return Find(path) != nullptr; }

    /// Reads the index of every `X.resources.yaml` now, if no lookup has yet, so that a later lookup finds it read.
    static void ReadIndex();

private:
    static const ContentNode* Find(const std::string& path);

    /// Read on first use, by whichever thread comes first; unchanged after.
    std::optional<std::map<std::string, ContentNode>> _names;
    std::mutex _namesMutex;
};
