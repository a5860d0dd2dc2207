/*
 * Builds a row of cells from a small template, checks where they land and what a tap on one asks
 * of the host, and separately checks how a connection message is read. The two row tests share the
 * fixture's scene and start from a row without cells.
 */
#include "module/native/DeviceInfo.h"
#include "module/web/CellController.h"
#include "playtest/fixture/GameTest.h"

namespace {

class CellControllerTest : public GameTest {
protected:
    CellControllerTest() {
        WriteContent("cell.template.yaml", R"(
name: cell
RectTransform: {size: [280, 160]}
Image: {sprite: common/controls#video}
CustomButton: {}
)");
        LoadScene(R"(
- {name: camera, position: [640, 360], Camera: {}}
- {name: fades, FadeObjParent: {}}
- name: row
  position: [0, 720]
  RectTransform: {size: [0, 0]}
  CellController: {contents: row, cellPrefab: cell}
)");
        cells = Find<CellController>("row");
    }

    // The number goes into the link alone, so the link in the host trace tells which cell was
    // tapped.
    static StructInfo::YoutubeInfo Video(int number) {
        return {.name = "video", .videoLink = "https://video.example/" + std::to_string(number)};
    }

    Ref<CellController> cells;
};

TEST_F(CellControllerTest, LaysOutACellForEachEntryInARow) {
    cells->CreateCell({});
    EXPECT_THAT(cells->cellList, IsEmpty());

    cells->CreateCell({Video(0), Video(1), Video(2)});
    ASSERT_THAT(cells->cellList, SizeIs(3));
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> cell = cells->cellList[i];
        EXPECT_EQ(cell->Name(), "ThumbImageArea" + std::to_string(i));
        // Cells 280 wide stand 316 apart, which leaves 36 between them: x is 156, 472 and 788,
        // while y stays at -101.
        EXPECT_EQ(RectTransform::Of(cell)->AnchoredPosition(), Vec2(156 + 316 * i, 720 - 624 - 197));
        EXPECT_TRUE(cell->GetComponent<CustomButton>()->isNoScaleChange);
    }

    cells->CreateCell({Video(3)});
    EXPECT_THAT(cells->cellList, SizeIs(4)) << "a second call adds only the new entries' cells";
}

TEST_F(CellControllerTest, ATapHasTheHostOpenThatCellsVideoOnce) {
    cells->CreateCell({Video(0), Video(1)});
    Wait(0.1);
    const Vec2 second = MiddleOf(cells->cellList[1]);
    Tap(second);
    // Three steps later is still too soon for a second tap to open the video again.
    Step(3);
    Tap(second);
    Wait(0.5);
    EXPECT_THAT(Traced("host"), ElementsAre("nativeFunctionJniYoutube https://video.example/1"));

    Tap(MiddleOf(cells->cellList[0]));
    Wait(0.5);
    EXPECT_THAT(Traced("host"), Contains("nativeFunctionJniYoutube https://video.example/0"));
}

TEST(DeviceInfo, TakesOnlyAnExactTrueForAConnection) {
    DeviceInfo info;
    // The true case runs first, so the two after it must turn the static flag back to false.
    for (const auto& [message, isConnected] : {std::pair{"true", true}, {"True", false}, {"false", false}}) {
        info.IsConnectInternet(message);
        EXPECT_EQ(DeviceInfo::isConnectNetwork, isConnected) << message;
    }
}

}  // namespace
