#pragma once

#include "engine/scene/Template.h"
#include "foundation/widgets/CustomButton.h"
#include "module/privacy/ParentGate.h"
#include "module/web/StructInfo.h"
#include "module/web/VideoGateHolder.h"

/// A row of video thumbnails, one cell for each entry; a tap on a cell has the host open its video.
/// The callers put the thumbnails into `cellList`.
class CellController : public Component {
public:
    /// The anchored position of the first cell: x, and y below the top of the design space. In units.
    static constexpr float FIRST_CELL_X = 156;
    static constexpr float CELL_DROP = 624 + 197;
    /// From one cell to the next, in units.
    static constexpr float CELL_STEP = 316;

    /// The cells, in the order of `youtubeInfo`.
    std::vector<Ref<SceneObject>> cellList;
    std::vector<StructInfo::YoutubeInfo> youtubeInfo;

    /// Adds the entries and makes a cell for each entry that has none yet.
    void CreateCell(const std::vector<StructInfo::YoutubeInfo>& data);
    /// Keeps the entries.
    void DestroyAllCells();

    /// The way through the parental gate: show the gate for a cell, and open its video once the gate is passed.
    void ParentGateCall(int cellIdx);
    void VideoPopupCall();

private:
    void OnCellClicked(Ref<SceneObject> cell);
    Routine PlayVideo(int index);

    Ref<VideoGateHolder> mainSceneCommunicateManager;
    Ref<SceneObject> contents;
    /// With a `CustomButton` and a `RectTransform`.
    Template<CustomButton> cellPrefab;
    Ref<ParentGate> parentGateVideoCell;
    /// A request is on its way to the host.
    bool _isTouchCall = false;
    /// While set, taps do nothing.
    bool _isVideoPlaying = false;
    int _cellIdx = 0;

    COMPONENT(CellController, mainSceneCommunicateManager, contents, cellPrefab, parentGateVideoCell, _isVideoPlaying,
              ParentGateCall, VideoPopupCall)
};
