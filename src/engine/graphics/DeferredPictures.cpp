/*
 * Remembers held-back pages by weak reference, so waiting here keeps none alive, and passes those
 * still in use to `PageStreamer` on request.
 */
#include "engine/graphics/DeferredPictures.h"

#include <algorithm>

#include "engine/graphics/PageStreamer.h"
#include "engine/scene/SceneFile.h"

DeferredPictures* DeferredPictures::ForLoadingFields() {
    const SceneObject* holder = SceneFile::LoadingFor();
    const Ref<DeferredPictures> found = holder ? holder->GetComponentInParent<DeferredPictures>() : nullptr;
    return found.Get();
}

void DeferredPictures::Prepare() {
    std::erase_if(_pages, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    for (const std::weak_ptr<Page>& page : _pages) PageStreamer::PrepareAhead(page.lock());
}

int DeferredPictures::Waiting() const {
    return static_cast<int>(std::ranges::count_if(_pages, [](const std::weak_ptr<Page>& held) {
        const auto page = held.lock();
        // A page that is gone counts as nothing to wait for, though its entry stays until the next
        // `Prepare`.
        return page && (page->IsReleased() || page->IsWaiting());
    }));
}
