#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Page.h"
#include "engine/scene/Component.h"

/// Holds back the pictures that its object and those below it are the first in their scene to use: they are not
/// decoded while the scene is built, but once `Prepare` is called, or on the spot when they are first drawn. For a
/// later stage of a long scene, so that the scene does not hold every stage's pictures from the start; it is
/// prepared while the stage before it plays. A picture that the scene used before goes up with the scene.
class DeferredPictures : public Component {
public:
    /// The one on or above the object whose fields are loading on this thread, if any. Loader thread.
    static DeferredPictures* ForLoadingFields();
    /// A page made while the scene is built. Loader thread.
    void Hold(std::shared_ptr<Page> page) { _pages.push_back(std::move(page)); }

    /// Decodes the pages that are held back on a thread, one at a time, and sends each over the frames after it.
    /// Does nothing without a window, or for pages that have been drawn.
    void Prepare();
    /// Pages held back whose rows have yet to reach the graphics card.
    int Waiting() const;

private:
    std::vector<std::weak_ptr<Page>> _pages;

    COMPONENT(DeferredPictures, Prepare)
};
