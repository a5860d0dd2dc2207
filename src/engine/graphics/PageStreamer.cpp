#include "engine/graphics/PageStreamer.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Scenes.h"

namespace {

std::atomic<float> density = 0;
std::mutex pagesMutex;
std::vector<std::weak_ptr<Page>> pages;

/// A page that `NoteUnseen` found, with the holders of its owner at the time.
struct Unseen {
    std::weak_ptr<Page> page;
    long holders = 0;
};
/// Noted as the scene that is loading began.
std::vector<Unseen> unseen;
/// Released, and then used by the scene that was built: decoded again, one at a time, before that scene is shown.
std::vector<std::weak_ptr<Page>> restoring;
/// Held back by the scene in play, which will show them soon: decoded after those above, without holding up a scene.
std::vector<std::weak_ptr<Page>> ahead;
/// In real seconds: the noted pages were last drawn before it.
double unseenSince = 0;

std::vector<std::shared_ptr<Page>> LivePages() {
    const std::lock_guard lock(pagesMutex);
    std::erase_if(pages, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    std::vector<std::shared_ptr<Page>> live;
    for (const std::weak_ptr<Page>& page : pages) {
        if (auto held = page.lock()) live.push_back(std::move(held));
    }
    return live;
}

}  // namespace

PageStreamer::PageStreamer(float displayDensity) {
    density = displayDensity;
}

PageStreamer::~PageStreamer() {
    density = 0;
}

float PageStreamer::DisplayDensity() {
    return density;
}

void PageStreamer::Expect(float displayDensity) {
    density = displayDensity;
}

void PageStreamer::Follow(const std::shared_ptr<Page>& page) {
    const std::lock_guard lock(pagesMutex);
    pages.push_back(page);
}

bool PageStreamer::IsUploading() {
    std::erase_if(restoring, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    return !restoring.empty() || std::ranges::any_of(LivePages(), &Page::IsWaiting);
}

void PageStreamer::PrepareAhead(const std::shared_ptr<Page>& page) {
    if (page && page->IsReleased()) ahead.push_back(page);
}

void PageStreamer::NoteUnseen() {
    unseen.clear();
    // The scene that is left will not get to them.
    ahead.clear();
    const double now = Time::RealNow();
    unseenSince = now - UNSEEN_SECONDS;
    // Pictures that belong to no scene, such as those that effects keep for the whole run, stay.
    const int scene = Scenes::CurrentBuild();
    for (const std::shared_ptr<Page>& page : LivePages()) {
        const double seen = std::max(page->LastDrawn(), Scenes::CurrentSince());
        if (scene == 0 || page->Build() != scene || seen >= unseenSince) continue;
        unseen.push_back({page, page->OwnerHolders()});
        // Long out of sight, it goes before the next scene's pictures are decoded beside it.
        if (seen < now - LONG_UNSEEN_SECONDS) page->Release();
    }
}

void PageStreamer::ReleaseUnseen() {
    for (const Unseen& noted : unseen) {
        const auto page = noted.page.lock();
        if (!page) continue;
        // More holders than before: the new scene uses it too.
        if (page->OwnerHolders() > noted.holders) {
            if (page->IsReleased()) restoring.push_back(page);
        } else if (page->LastDrawn() < unseenSince) {
            page->Release();
        }
    }
    unseen.clear();
}

void PageStreamer::Step(float displayDensity) {
    density = displayDensity;
    if (_sharper.valid() && _sharper.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishSharpening();
    StartRestoring();
    // Room made between the last frame and this one will likely be made again before the next.
    const bool isRoomMadeAhead = std::exchange(_hasMadeRoomAhead, false);
    size_t uploaded = 0;
    for (const std::shared_ptr<Page>& page : LivePages()) {
        // A page without room waits for the time between frames, unless this frame has nothing else to send and
        // nothing makes room between frames.
        const bool mayStart = page->HasRoom() || (uploaded == 0 && !isRoomMadeAhead);
        if (uploaded < UPLOAD_BUDGET && mayStart) uploaded += page->UploadWaiting(UPLOAD_BUDGET - uploaded);
        if (!_sharper.valid() && page->IsTooCoarseFor(displayDensity)) StartSharpening(page);
    }
}

void PageStreamer::MakeRoomAhead() {
    _hasMadeRoomAhead = true;
    // Only the page that uploads next has room: a room costs as much memory as its page, at once. When it is sent
    // in a frame, the time after that frame makes room for the one after it.
    for (const std::shared_ptr<Page>& page : LivePages()) {
        if (page->IsWaiting()) return void(page->MakeRoom());
    }
}

void PageStreamer::StartRestoring() {
    for (std::vector<std::weak_ptr<Page>>* waiting : {&restoring, &ahead}) {
        while (!_sharper.valid() && !waiting->empty()) {
            // Drawn meanwhile, it was decoded on the spot.
            if (const auto page = waiting->front().lock(); page && page->IsReleased()) return StartSharpening(page);
            waiting->erase(waiting->begin());
        }
    }
}

void PageStreamer::StartSharpening(const std::shared_ptr<Page>& page) {
    _sharpened = page;
    _sharper = std::async(std::launch::async, [source = page->Source(), measure = page->TakeMeasure()] {
        return Page::Decoded(source, measure, density);
    });
}

void PageStreamer::FinishSharpening() {
    PageLevels sharper;
    try {
        sharper = _sharper.get();
    } catch (const PictureError& error) {
        // The empty levels leave the page as it is, and it is not tried again.
        Log::Warning("{}", error.what());
    }
    const auto page = _sharpened.lock();
    if (page) page->Replace(std::move(sharper));
    for (std::vector<std::weak_ptr<Page>>* waiting : {&restoring, &ahead}) {
        std::erase_if(*waiting, [&](const std::weak_ptr<Page>& other) { return other.lock() == page; });
    }
}
