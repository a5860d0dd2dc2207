/*
 * Builds a clickable grid from numbers typed into a form and exports its markers as an XML chart.
 * Generating parses the fields into the stored dimensions, then clears the old grid, copies a line
 * template into the new one and lays it out, in that order. The scene objects are themselves the
 * chart's data: exporting walks lines, bars, beats and cells by child position and reads each
 * marker's name. Building, layout and export therefore rely on the same child order, with a line's
 * label before its bars.
 */
#include "tools/SheetMusicIntoDataConverter/SheetMusicGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicWrite.h"
#include "tools/SheetMusicIntoDataConverter/PathInputPopup.h"

std::string SheetMusicGenerator::projectFolder;
const RunState generatorState(SheetMusicGenerator::projectFolder);

namespace {

// The grid's layout, in units. The lines hang from the content's top left corner.
constexpr float CONTENT_WIDTH = 1240;
constexpr float LABEL_WIDTH = 56;
constexpr float BAR_GAP = 10;
constexpr float BAR_PADDING = 6;
constexpr float BEAT_GAP = 4;
constexpr float CELL_GAP = 2;
constexpr float LARGEST_CELL = 36;
constexpr float LINE_GAP = 14;

const std::string EXPORTED_MSG = "악보 데이터 저장 성공.\n";
const std::string EXPORT_FAILED_MSG = "악보 데이터 저장 실패.\n";

/// The copies that make up a grid: at least one of each, as the template has.
struct Counts {
    int bars, beats, cells;
};

Counts CountsOf(const ChartGrid& grid) {
    // The template already brings one bar, beat and cell, so a count of 0 still draws one.
    return {std::max(1, grid.bars), std::max(1, grid.beat1), std::max(1, grid.CellsPerBeat())};
}

/// Appends `count` − 1 copies of `original` after it, at scale 1.
void CopyInto(Ref<SceneObject> original, int count) {
    for (int i = 1; i < count; ++i) Instantiate(original, original->Parent())->SetLocalScale(1);
}

// `localPosition` places the pivot: with pivot {0, 0.5} it is the middle of the left edge.
void Shape(Ref<SceneObject> object, Vec2 size, Vec2 pivot, Vec2 localPosition) {
    const Ref<RectTransform> rect = RectTransform::Of(object);
    rect->SetPivot(pivot);
    rect->SetSize(size);
    object->SetLocalPosition(localPosition);
}

/// The object's children that are not about to go.
std::vector<Ref<SceneObject>> Living(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> living;
    for (const Ref<SceneObject>& child : object->Children()) {
        if (!child->IsDoomed()) living.push_back(child);
    }
    return living;
}

}  // namespace

std::string SheetMusicGenerator::ExportPath() {
    return projectFolder.empty() ? DEFAULT_MUSIC_SHEET_XML_SAVE_PATH
                                 : projectFolder + "/" + DEFAULT_MUSIC_SHEET_XML_SAVE_PATH;
}

void SheetMusicGenerator::Awake() {
    if (generateMusicSheetBtn)
        generateMusicSheetBtn->onClick.Listen(this, &SheetMusicGenerator::OnClickGenerateMusicSheet);
}

void SheetMusicGenerator::Update() {
    if (!Input::KeyWentUp(Key::Tab) || inputFields.empty()) return;
    int focused = -1;
    for (int i = 0; i < int(inputFields.size()) && focused < 0; ++i) {
        if (inputFields[i] && inputFields[i]->IsFocused()) focused = i;
    }
    // With no field focused, −1 + 1 starts at the first; from the last of 6 fields, 6 % 6 wraps
    // back to it.
    curSelectedinputFieldIdx = (focused + 1) % int(inputFields.size());
    if (const Ref<InputField> next = inputFields[curSelectedinputFieldIdx]) next->ActivateInputField();
}

bool SheetMusicGenerator::IsCorrectInputNumValidation() {
    const std::optional<float> offset = NoteChart::ParseDecimal(startOffsetText ? startOffsetText->text : "");
    if (!offset) {
        Log::Error("The start offset is no number: '{}'", startOffsetText ? startOffsetText->text : "");
        return false;
    }
    fStartOffset = *offset;
    const std::pair<Ref<Text>, int*> counts[] = {{bpmText, &iBpm},
                                                 {rowNumText, &iLineNum},
                                                 {barNumText, &iBarNum},
                                                 {beat1NumText, &iBeat1Num},
                                                 {beat2NumText, &iBeat2Num}};
    for (const auto& [field, value] : counts) {
        // A text that is not set reads as empty, which does not parse, so the check fails.
        const std::string text = field ? field->text : "";
        const std::optional<int> parsed = NoteChart::ParseShort(text);
        if (!parsed) {
            Log::Error("A field holds no 16-bit integer: '{}'", text);
            return false;
        }
        *value = *parsed;
    }
    const Counts shape = CountsOf(Grid());
    // 4 bars of 4 beats with `beat2` 4 make 4 * 4 * 4 = 64 cells, which just fits; with `beat2` 2
    // a beat has 8 cells and the 128 are refused.
    if (iLineNum > MAX_LINES || shape.bars * shape.beats * shape.cells > MAX_CELLS_IN_LINE) {
        Log::Error("A grid of {} lines of {} cells is beyond the bounds of {} lines of {} cells", iLineNum,
                   shape.bars * shape.beats * shape.cells, MAX_LINES, MAX_CELLS_IN_LINE);
        return false;
    }
    return true;
}

void SheetMusicGenerator::OnClickGenerateMusicSheet() {
    // Checked before anything is cleared, so a refused input leaves the grid and its markers on
    // screen.
    if (!IsCorrectInputNumValidation()) return Say(INVALID_INPUT_MSG);
    Say(GENERATED_MSG);
    ClearGrid();
    BuildGrid();
    LayOut();
}

void SheetMusicGenerator::OnClickExportXMLData() {
    GenerateMusicSheetXMLData(ExportPath());
}

bool SheetMusicGenerator::GenerateMusicSheetXMLData(const std::string& path) {
    const std::vector<ChartMarker> markers = Markers();
    // The tempo is taken from the field as it reads now, while the start offset and the dimensions
    // are those stored by the last check. A tempo edited after generating therefore changes the
    // exported times without a new grid.
    const std::optional<std::string> document =
        NoteChart::Write({fStartOffset, bpmText ? bpmText->text : ""}, Grid(), markers);
    // Decided before the file is touched, so a bad tempo leaves an earlier chart as it was.
    if (!document) {
        Log::Error("The tempo is no 16-bit integer: no chart written");
        Say(EXPORT_FAILED_MSG + "BPM");
        return false;
    }
    Log::Info("{}", path);
    if (const std::error_code error = WriteFileAtomically(path, *document)) {
        Log::Error("The chart cannot be written to {}: {}", path, error.message());
        Say(EXPORT_FAILED_MSG + error.message());
        return false;
    }
    Say(EXPORTED_MSG + path);
    return true;
}

std::vector<ChartMarker> SheetMusicGenerator::Markers() const {
    std::vector<ChartMarker> markers;
    if (!contentsObj) return markers;
    const ChartGrid grid = Grid();
    // The grid may be smaller than the stored dimensions, after a generate that failed: what is not there is skipped.
    for (int r = 0; r < std::min(grid.rows, contentsObj->ChildCount()); ++r) {
        const Ref<SceneObject> line = contentsObj->Child(r);
        // Child 0 of a line is its label, so there is one bar fewer than children and bar `b` is
        // child `b` + 1.
        for (int b = 0; b < std::min(grid.bars, line->ChildCount() - 1); ++b) {
            const Ref<SceneObject> bar = line->Child(b + 1);
            for (int k = 0; k < std::min(grid.beat1, bar->ChildCount()); ++k) {
                const Ref<SceneObject> beat = bar->Child(k);
                for (int c = 0; c < std::min(grid.CellsPerBeat(), beat->ChildCount()); ++c) {
                    // Markers that share a cell become separate entries with the same position and
                    // so the same time.
                    for (const Ref<SceneObject>& marker : Living(beat->Child(c))) {
                        markers.push_back({r, b, k, c, marker->Name()});
                    }
                }
            }
        }
    }
    return markers;
}

void SheetMusicGenerator::ClearGrid() {
    // Generating replaces the grid: the export reads the first lines, which a second grid would lie behind.
    for (const Ref<SceneObject>& line : contentsObj->Children()) {
        line->SetActive(false);
        // Detached as well, since a destroyed line can stay listed as a child and `LayOut`, which
        // runs right after, counts and places children by position.
        line->SetParent({}, false);
        line->Destroy();
    }
}

// Grows the grid from the inside out: cells are copied before their beat, beats before their bar
// and bars before their line, so each copy brings its finished contents along. For 2 bars of 4
// beats of 4 cells, 3 + 3 + 1 copies make 32 cells.
void SheetMusicGenerator::BuildGrid() {
    const Counts shape = CountsOf(Grid());
    const Ref<SceneObject> line = Instantiate(linePrf.Top(), contentsObj);
    line->SetLocalScale(1);
    line->Child(0)->GetComponent<Text>()->SetText("1");
    const Ref<SceneObject> bar = line->Child(1);
    const Ref<SceneObject> beat = bar->Child(0);
    CopyInto(beat->Child(0), shape.cells);
    CopyInto(beat, shape.beats);
    CopyInto(bar, shape.bars);
    for (int row = 2; row <= iLineNum; ++row) {
        const Ref<SceneObject> copy = Instantiate(line, contentsObj);
        copy->SetLocalScale(1);
        copy->Child(0)->GetComponent<Text>()->SetText(std::to_string(row));
    }
}

void SheetMusicGenerator::LayOut() {
    const Counts shape = CountsOf(Grid());
    // The width that does not scale with the cells: label, gaps between bars, padding on both
    // sides of each bar, gaps between beats. For 4 bars of 4 beats of 4 cells it is 56 + 30 + 48 +
    // 48 = 182, which leaves (1240 − 182) / 64 ≈ 16.5 for a cell; a single such bar would get 72.5
    // and is held to 36.
    const float fixed = LABEL_WIDTH + float(shape.bars - 1) * BAR_GAP + float(shape.bars) * 2 * BAR_PADDING +
                        float(shape.bars * (shape.beats - 1)) * BEAT_GAP;
    const float cell = std::min(LARGEST_CELL, (CONTENT_WIDTH - fixed) / float(shape.bars * shape.beats * shape.cells));
    const float beatWidth = cell * float(shape.cells);
    const float barWidth = 2 * BAR_PADDING + beatWidth * float(shape.beats) + BEAT_GAP * float(shape.beats - 1);
    // A cell has room for two markers, one above the other.
    const float cellHeight = 2 * cell;
    const float lineHeight = cellHeight + 2 * BAR_PADDING + LINE_GAP;

    const Ref<RectTransform> content = RectTransform::Of(contentsObj);
    // Sized before the loop, which measures each line down from the content's top edge.
    content->SetSize({CONTENT_WIDTH, lineHeight * float(contentsObj->ChildCount())});
    for (int r = 0; r < contentsObj->ChildCount(); ++r) {
        const Ref<SceneObject> line = contentsObj->Child(r);
        const float y = content->LocalRect().max.y - lineHeight * (float(r) + 0.5f);
        Shape(line, {CONTENT_WIDTH, lineHeight}, {0, 0.5f}, {content->LocalRect().min.x, y});
        Shape(line->Child(0), {LABEL_WIDTH, lineHeight}, {0, 0.5f}, {0, 0});
        for (int b = 1; b < line->ChildCount(); ++b) {
            const Ref<SceneObject> bar = line->Child(b);
            const float barX = LABEL_WIDTH + float(b - 1) * (barWidth + BAR_GAP);
            Shape(bar, {barWidth, cellHeight + 2 * BAR_PADDING}, {0, 0.5f}, {barX, 0});
            for (int k = 0; k < bar->ChildCount(); ++k) {
                const Ref<SceneObject> beat = bar->Child(k);
                Shape(beat, {beatWidth, cellHeight}, {0, 0.5f}, {BAR_PADDING + float(k) * (beatWidth + BEAT_GAP), 0});
                for (int c = 0; c < beat->ChildCount(); ++c) {
                    // Centred in its slot and narrower by the gap, which leaves 1 unit free on
                    // each side.
                    Shape(beat->Child(c), {cell - CELL_GAP, cellHeight}, {0.5f, 0.5f}, {(float(c) + 0.5f) * cell, 0});
                }
            }
        }
    }
}

void SheetMusicGenerator::Say(const std::string& message) {
    if (displayMsgText) displayMsgText->SetText(message);
}
