/*
 * Lays out a row of thumbnail cells and asks the host to open their videos. A tap goes through
 * `OnCellClicked`, the gated way through `ParentGateCall` and later `VideoPopupCall`; both end in
 * `PlayVideo`, which animates the cell before it calls the host. A cell and its entry share one
 * index in `cellList` and `youtubeInfo`.
 */
#include "module/web/CellController.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/HostBridge.h"
#include "engine/tween/Animate.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float PRESS_SECONDS = 0.2f;
constexpr Vec2 PRESS_PUNCH{-0.1f, -0.1f};

}  // namespace

void CellController::CreateCell(const std::vector<StructInfo::YoutubeInfo>& data) {
    youtubeInfo.insert(youtubeInfo.end(), data.begin(), data.end());
    const float y = Util::GetDesignSize().y - CELL_DROP;
    // Starts after the existing cells: with 3 cells and 2 new entries, `i` takes the values 3 and
    // 4.
    for (size_t i = cellList.size(); i < youtubeInfo.size(); ++i) {
        const Ref<CustomButton> button = Instantiate(cellPrefab, contents);
        const Ref<SceneObject> cell = button->object;
        cell->SetName(fmt::format("ThumbImageArea{}", i));
        button->isNoScaleChange = true;
        // The first three cells get x = 156, 472 and 788.
        RectTransform::Of(cell)->SetAnchoredPosition({FIRST_CELL_X + CELL_STEP * float(i), y});
        button->onRectInTouchClick.Listen(this, [this, cell] { OnCellClicked(cell); });
        cellList.push_back(cell);
    }
}

void CellController::DestroyAllCells() {
    for (const Ref<SceneObject>& cell : cellList) cell->Destroy();
    cellList.clear();
}

void CellController::ParentGateCall(int cellIdx) {
    mainSceneCommunicateManager->ExpectVideoCellGate();
    _cellIdx = cellIdx;
    parentGateVideoCell->object->SetActive(true);
}

void CellController::VideoPopupCall() {
    StartRoutine(PlayVideo(_cellIdx));
}

void CellController::OnCellClicked(Ref<SceneObject> cell) {
    // Searched at the tap, so a cell that has left the list does nothing.
    const auto found = std::ranges::find(cellList, cell);
    if (found != cellList.end()) StartRoutine(PlayVideo(int(found - cellList.begin())));
}

Routine CellController::PlayVideo(int index) {
    if (_isVideoPlaying || _isTouchCall || index < 0 || size_t(index) >= cellList.size()) co_return;
    // Further requests are dropped until the animation and the host call are over.
    _isTouchCall = true;
    Animate(cellList[index]).PunchScale(PRESS_PUNCH, 0, 1).Over(PRESS_SECONDS);
    co_await Seconds(PRESS_SECONDS);
    // The test above was against `cellList`, and both public lists can change during the wait.
    if (size_t(index) < youtubeInfo.size())
        HostBridge::Call("nativeFunctionJniYoutube", {youtubeInfo[index].videoLink});
    _isTouchCall = false;
}
