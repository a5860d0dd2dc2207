#pragma once

#include <future>
#include <memory>

#include "engine/graphics/Page.h"

/// Uploads the pages of a scene that is still held, a few each frame, and reloads pages sharper when the window has
/// grown. It exists only while there is a window.
class PageStreamer {
public:
    /// Bytes that a frame uploads, give or take a row. On software rendering a megabyte takes about 1.5 ms.
    static constexpr size_t UPLOAD_BUDGET = 256 << 10;
    /// In real seconds.
    static constexpr double UNSEEN_SECONDS = 1, LONG_UNSEEN_SECONDS = 3;

    explicit PageStreamer(float displayDensity);
    ~PageStreamer();

    /// The window's pixels to the design unit, or 0 when nothing is ever drawn. Safe on any thread.
    static float DisplayDensity();
    /// While there is no streamer: the density of a window that is about to open, for which pictures are decoded
    /// until it has, or 0.
    static void Expect(float displayDensity);
    /// Safe on any thread; from here on the page belongs to the main thread.
    static void Follow(const std::shared_ptr<Page>& page);
    /// Some page that is still held has rows waiting to be uploaded.
    static bool IsUploading();
    /// Decodes a page that has been released or held back again on a thread, after any that a new scene waits for,
    /// and uploads it over the frames after that. No scene waits for it. Main thread only.
    static void PrepareAhead(const std::shared_ptr<Page>& page);

    /// As a scene begins to load, notes the pages of the scene in play that it has not drawn for `UNSEEN_SECONDS`, and
    /// releases those that it has not drawn for `LONG_UNSEEN_SECONDS`. Main thread only.
    static void NoteUnseen();
    /// Once that scene is built, releases the noted pages that are still not drawn and that it does not use: the
    /// scene that is left will hardly show them again, and they would share memory with the new scene's pages until
    /// it is in play. Those that it does use are decoded again before it is shown. Main thread only.
    static void ReleaseUnseen();

    void Step(float displayDensity);
    /// Between frames: makes room on the graphics card for the page that uploads next, so that no frame waits for it.
    void MakeRoomAhead();

private:
    void StartRestoring();
    void StartSharpening(const std::shared_ptr<Page>& page);
    void FinishSharpening();

    std::weak_ptr<Page> _sharpened;
    std::future<PageLevels> _sharper;
    /// `MakeRoomAhead` ran since the last `Step`: a page that arrived meanwhile gets its room before the next frame.
    bool _hasMadeRoomAhead = false;
};
