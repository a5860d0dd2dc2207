/*
 * Drives the chart tool through its own scene by simulated taps and keys, and checks the XML file
 * it exports. The fixture fills in the form, generates a grid of rows, bars, beats and cells,
 * places markers by tapping cells and reads the export back. Two tests go on to the game's side:
 * one plays the exported chart in the rhythm game, the other compares the export with the chart in
 * the game's content. The rest cover keyboard focus, rejected entries and regenerating the grid.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "islands/corythosaurus/rhythm/CorythosaurusGame3.h"
#include "support/EngineTest.h"
#include "tools/SheetMusicIntoDataConverter/LineInfo.h"
#include "tools/SheetMusicIntoDataConverter/SheetMusicGenerator.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The tool's scene, played by touch and keyboard, exporting into a project folder of its own.
class ChartToolTest : public EngineTest {
protected:
    ChartToolTest() {
        SheetMusicGenerator::projectFolder = project.Path();
        OpenScene("SheetMusicIntoDataConverter");
        generator = World::FindComponent<SheetMusicGenerator>();
    }

    static Ref<SceneObject> Form(std::string_view path) { return Find("form")->Find(path); }
    std::string Status() const { return generator->displayMsgText->text; }
    // A missing file reads as "(none)", so it cannot pass for an empty export.
    std::string Exported() const { return ReadFile(SheetMusicGenerator::ExportPath()).value_or("(none)"); }

    /// Empties the field and types into it.
    void Enter(std::string_view field, std::u32string_view text) {
        Tap(Form(field));
        const Ref<InputField> input = Form(field)->GetComponent<InputField>();
        while (!input->GetText().empty()) PressKey(Key::Backspace);
        TypeText(text);
    }
    void EnterGrid(std::u32string_view rows, std::u32string_view bars, std::u32string_view beat1,
                   std::u32string_view beat2) {
        Enter("rows", rows);
        Enter("bars", bars);
        Enter("beat1", beat1);
        Enter("beat2", beat2);
        PressKey(Key::Return);
    }
    void Generate() { Tap(Form("generate")); }
    void Export() { Tap(Form("export")); }

    void Choose(std::string_view character) {
        Tap(Form("CharacterList"));
        Tap(Form("CharacterList")->Find("list")->Find(character));
    }
    Ref<SceneObject> Cell(int row, int bar, int beat, int cell) const {
        // Child 0 of a row is its label, so bar 0 is child 1.
        return generator->contentsObj->Child(row)->Child(bar + 1)->Child(beat)->Child(cell);
    }
    /// Near the cell's top, above the marker that it may already hold.
    void TapCell(int row, int bar, int beat, int cell) {
        const Ref<SceneObject> target = Cell(row, bar, beat, cell);
        const Rect rect = RectTransform::Of(target)->WorldRect();
        Tap(ToScreen({rect.Center().x, rect.max.y - rect.Width() / 4}));
    }
    void Place(std::string_view character, int row, int bar, int beat, int cell) {
        // The choice outlasts a tap, so the list is opened only when the label shows another
        // character.
        if (Form("CharacterList/label")->GetComponent<Text>()->text != character) Choose(character);
        TapCell(row, bar, beat, cell);
    }

    TemporaryFolder project;
    Ref<SheetMusicGenerator> generator;
};

TEST_F(ChartToolTest, TabWalksTheFieldsInOrderAndWraps) {
    const auto focused = [] {
        const Ref<InputField> field = InputField::Focused();
        return field ? field->object->Name() : "";
    };
    std::vector<std::string> walked;
    // Seven presses for six fields: the last one has to come round to the first.
    for (int i = 0; i < 7; ++i) {
        PressKey(Key::Tab);
        walked.push_back(focused());
    }
    EXPECT_THAT(walked, ElementsAre("offset", "bpm", "rows", "bars", "beat1", "beat2", "offset"));
    Tap(Form("beat1"));
    PressKey(Key::Tab);
    EXPECT_EQ(focused(), "beat2");
    // A tap moves the tab order's position too: beat1 is index 4, so the next Tab ends at 5.
    EXPECT_EQ(generator->curSelectedinputFieldIdx, 5);
}

TEST_F(ChartToolTest, AChartDrawnByHandPlaysInTheRhythmGame) {
    Enter("offset", U"0.5");
    Enter("bpm", U"120");
    EnterGrid(U"2", U"2", U"4", U"4");
    Generate();
    EXPECT_THAT(Status(), HasSubstr("빈 악보 생성 성공"));
    ASSERT_EQ(generator->contentsObj->ChildCount(), 2);
    // Up from the cell through beat and bar to its row, whose label counts from one.
    EXPECT_EQ(Cell(1, 0, 0, 0)->Parent()->Parent()->Parent()->Child(0)->GetComponent<Text>()->text, "2");
    EXPECT_EQ(Cell(1, 1, 3, 3)->Parent()->ChildCount(), 4);

    Place("웨나", 0, 0, 0, 0);
    Place("투발로", 0, 0, 2, 0);
    Place("웨나", 0, 1, 0, 2);
    Place("투발로", 0, 1, 0, 2);
    // Both markers fill the cell to its top, so only a click from elsewhere could ask a third.
    const Ref<SceneObject> full = Cell(0, 1, 0, 2);
    // Calls the click handler directly, and the count of 2 below shows that a full cell takes no
    // third marker.
    full->GetComponentInParent<LineInfo>()->OnClickCell(full->GetComponent<Button>());
    Place("투발로", 1, 0, 1, 0);
    Place("웨나", 1, 1, 3, 3);
    Tap(Cell(1, 0, 1, 0)->Child(0));  // taken away again
    Step();
    EXPECT_EQ(Cell(0, 1, 0, 2)->ChildCount(), 2);
    EXPECT_EQ(Cell(1, 0, 1, 0)->ChildCount(), 0);

    Export();
    EXPECT_THAT(Status(), HasSubstr("저장 성공"));
    const std::string chart = Exported();
    // At 120 bpm a beat lasts 0.5 s. The last note is in row 1, bar 1, beat 3, cell 3 of a grid
    // with 2 bars of 4 beats: beatIndex (1 * 2 + 1) * 4 + 3 = 15, and time (15 + 3 / 4) * 0.5 =
    // 7.875. The startOffset is not added to the times, and the marker taken away leaves no gap in
    // index.
    EXPECT_EQ(chart,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<root startOffset=\"0.5\" bpm=\"120\" spb=\"0.5\">\n"
              "  <note row=\"0\" bar=\"0\" type=\"single\" time=\"0\" beatIndex=\"0\" index=\"0\">웨나</note>\n"
              "  <note row=\"0\" bar=\"0\" type=\"single\" time=\"1\" beatIndex=\"2\" index=\"1\">투발로</note>\n"
              "  <note row=\"0\" bar=\"1\" type=\"single\" time=\"2.25\" beatIndex=\"4\" index=\"2\">웨나</note>\n"
              "  <note row=\"0\" bar=\"1\" type=\"single\" time=\"2.25\" beatIndex=\"4\" index=\"3\">투발로</note>\n"
              "  <note row=\"1\" bar=\"1\" type=\"single\" time=\"7.875\" beatIndex=\"15\" index=\"4\">웨나</note>\n"
              "</root>\n");

    // The rhythm game reads it as it reads the chart that it ships, and plays its notes.
    WriteContent("testing/chart.xml", chart);
    LoadScene(
        "- {name: camera, position: [640, 360], Camera: {}}\n"
        "- {use: islands/corythosaurus/rhythm/rhythm, active: true,"
        " CorythosaurusGame3: {noteXmlData: testing/chart.xml}}\n");
    const auto game = World::FindComponent<CorythosaurusGame3>();
    Step();
    EXPECT_EQ(game->MaxScore(), 5);
    EXPECT_THAT(game->WennaTimes(), ElementsAre(0, 2.25, 7.875));
    EXPECT_THAT(game->TubaloTimes(), ElementsAre(1, 2.25));
    ASSERT_TRUE(WaitUntil([&] { return game->IsTutorial(); }, 10));
    Tap(game->_wennaInput->object);
    ASSERT_TRUE(WaitUntil([&] { return !!game->NoteInRing(false); }, 10));
    Tap(game->_tubaloInput->object);
    EXPECT_EQ(game->Score(), 1);
}

TEST_F(ChartToolTest, MakesTheChartThatTheGameShips) {
    Enter("offset", U"0");
    Enter("bpm", U"100");
    EnterGrid(U"6", U"4", U"4", U"4");
    Generate();
    // Wenna on the first beat of a bar and Tubalo on the third, from the second bar on, with a busier fourth line
    // and both together at the end.
    for (int row = 0; row < 6; ++row) {
        for (int bar = row == 0 ? 1 : 0; bar < 4; ++bar) {
            Place("웨나", row, bar, 0, 0);
            // In the last line bars 0, 2 and 3 have both characters on the first beat, and bar 3
            // has nothing on the third.
            if (row == 5 && bar != 1) Place("투발로", row, bar, 0, 0);
            if (row == 3 && bar < 2) {
                Place("투발로", row, bar, 1, 0);
                Place("웨나", row, bar, 2, 0);
                Place("투발로", row, bar, 3, 0);
            } else if (!(row == 5 && bar == 3)) {
                Place("투발로", row, bar, 2, 0);
            }
        }
    }
    Export();
    // The whole text must match, 52 notes with their order and number formatting.
    EXPECT_EQ(Exported(), Content::Read("islands/corythosaurus/rhythm/chart.xml"));
}

TEST_F(ChartToolTest, BadEntriesChangeNothingOnDisk) {
    Generate();
    Place("웨나", 0, 0, 0, 0);
    Export();
    const std::string before = Exported();
    ASSERT_THAT(before, HasSubstr("웨나"));

    const struct {
        std::string_view field;
        std::u32string_view text;
    } bad[] = {{"offset", U"1,5"}, {"bpm", U"fast"}, {"rows", U"201"}, {"bars", U"8"}, {"beat2", U"x"}};
    for (const auto& [field, text] : bad) {
        // Read before Enter empties the field and put back at the end of the round, so only one
        // entry is bad at a time.
        const std::string kept = Form(field)->GetComponent<InputField>()->GetText();
        Enter(field, text);
        Generate();
        EXPECT_THAT(Status(), HasSubstr("악보 생성 실패")) << field;
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << field;
        // The grid stays as it was built, marker and all, and exports as before: what a failed generate stored
        // beyond it is skipped.
        EXPECT_EQ(Cell(0, 0, 0, 0)->ChildCount(), 1) << field;
        if (field != "bpm") {
            Export();
            EXPECT_EQ(Exported(), before) << field;
        }
        // Widens byte by byte, which is right only for ASCII text.
        Enter(field, std::u32string(kept.begin(), kept.end()));
    }

    // The export checks the bpm entry itself: without a new Generate, 1e2 makes it fail, and the
    // file on disk keeps its earlier content.
    Enter("bpm", U"1e2");
    Export();
    EXPECT_THAT(Status(), HasSubstr("저장 실패"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Exported(), before);
}

TEST_F(ChartToolTest, GeneratingReplacesTheGridAndKeepsOneCellOfEachKind) {
    Generate();
    Place("웨나", 0, 0, 0, 0);
    // Zero and negative counts are accepted, and the grid still gets one row with its label and a
    // single bar.
    EnterGrid(U"0", U"-1", U"0", U"0");
    Generate();
    Step();
    ASSERT_EQ(generator->contentsObj->ChildCount(), 1) << "the first grid is gone";
    EXPECT_EQ(Cell(0, 0, 0, 0)->ChildCount(), 0);
    EXPECT_EQ(generator->contentsObj->Child(0)->ChildCount(), 2);

    Place("웨나", 0, 0, 0, 0);
    Export();
    // The marker sits in a cell that the entered counts do not include, so no note is written.
    EXPECT_THAT(Exported(), testing::Not(HasSubstr("<note")));
}

}  // namespace
