#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tools/SheetMusicIntoDataConverter/NoteChart.h"

class PathInputPopup;

/// The chart tool's form: six numbers, a button that builds an empty grid of cells from them, and the export that
/// writes the grid's markers as the rhythm game's note chart. Tab walks the fields.
class SheetMusicGenerator : public Component {
public:
    /// In the project's folder: the chart that the rhythm game ships, which the build bakes.
    static constexpr char DEFAULT_MUSIC_SHEET_XML_SAVE_PATH[] = "content/islands/corythosaurus/rhythm/chart.xml";
    /// The most lines in a grid, and the most cells in a line: a larger grid takes too long to build and cannot be
    /// shown.
    static constexpr int MAX_LINES = 200;
    static constexpr int MAX_CELLS_IN_LINE = 64;
    static constexpr char INVALID_INPUT_MSG[] = "입력된 값이 유효하지 않습니다. \n악보 생성 실패.";
    static constexpr char GENERATED_MSG[] = "빈 악보 생성 성공.\n노트 정보를 입력하고 악보 데이터를 생성하세요.";

    /// The folder that the export path is taken from; the working folder when empty.
    static std::string projectFolder;

    Ref<Text> displayMsgText;
    Ref<Text> startOffsetText, bpmText, rowNumText, barNumText, beat1NumText, beat2NumText;
    Template<SceneObject> linePrf;
    Ref<SceneObject> contentsObj;
    Ref<Button> generateMusicSheetBtn;
    /// In the order that Tab walks them.
    std::vector<Ref<InputField>> inputFields;

    float fStartOffset = 0;
    int iBpm = 0;
    int iLineNum = 0;
    int iBarNum = 0;
    int iBeat1Num = 0;
    int iBeat2Num = 0;
    int curSelectedinputFieldIdx = -1;

    void OnClickGenerateMusicSheet();
    void OnClickExportXMLData();
    /// Writes the grid's markers to `path`, replacing the file in one step; false, with the reason logged and shown,
    /// when nothing was written.
    bool GenerateMusicSheetXMLData(const std::string& path);
    /// Parses the six fields in order, storing each value as it goes; false at the first that does not parse or at
    /// a grid beyond the bounds.
    bool IsCorrectInputNumValidation();
    /// Where the export writes.
    static std::string ExportPath();

    ChartGrid Grid() const { return {iLineNum, iBarNum, iBeat1Num, iBeat2Num}; }
    /// The markers of the grid as it stands, in grid order, as far as the stored dimensions and the grid both go.
    std::vector<ChartMarker> Markers() const;

    void Awake() override;
    void Update() override;

private:
    void ClearGrid();
    void BuildGrid();
    /// Places the lines one below the other, and the bars, beats and cells of each side by side.
    void LayOut();
    void Say(const std::string& message);

    // Not read: the texts of a popup that asks for the path, and the popup.
    static constexpr char DEFAULT_MUSIC_SHEET_XML_EXPORT_MSG[] = "";
    static constexpr char DEFAULT_MUSIC_SHEET_XML_EXPORT_PLACEHOLDER_MSG[] = "";
    Ref<PathInputPopup> pathInputPopup;

    COMPONENT(SheetMusicGenerator, displayMsgText, startOffsetText, bpmText, rowNumText, barNumText, beat1NumText,
              beat2NumText, linePrf, contentsObj, generateMusicSheetBtn, inputFields, pathInputPopup,
              OnClickGenerateMusicSheet, OnClickExportXMLData)
};
