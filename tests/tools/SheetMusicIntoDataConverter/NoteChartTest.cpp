/*
 * Checks the chart arithmetic and XML writing on plain values, with no scene. A grid holds rows,
 * bars per row, beats per bar and a beat2 that sets the cells of a beat; a marker names its place
 * in that grid. The cases fix how a place becomes a beat index and a time, how numbers are read
 * and printed, and what the finished document looks like.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "tools/SheetMusicIntoDataConverter/NoteChart.h"

namespace {

using testing::HasSubstr;

TEST(NoteChart, PlacesAMarkerInTimeByItsLineBarBeatAndCell) {
    const struct {
        ChartGrid grid;
        ChartMarker marker;
        // Counts whole beats from the start: row 1, bar 2, beat 3 with 4 bars of 4 beats gives (1
        // * 4 + 2) * 4 + 3 = 27.
        int beatIndex;
        // A cell adds beat2 / 16 of a beat: cell 4 with a beat2 of 3 adds 12 / 16, so beat 1
        // becomes 1.75.
        float beats;  // the time in beats
    } cases[] = {
        {{4, 4, 4, 4}, {1, 2, 3, 1}, 27, 27.25f},
        {{4, 4, 4, 4}, {0, 0, 0, 0}, 0, 0},
        {{2, 2, 3, 8}, {1, 1, 2, 1}, 11, 11.5f},
        // A beat2 that does not divide 16: five cells that stop short of the beat's end.
        {{1, 1, 4, 3}, {0, 0, 1, 4}, 1, 1.75f},
        {{1, 1, 4, 16}, {0, 0, 3, 0}, 3, 3},
    };
    for (const auto& [grid, marker, beatIndex, beats] : cases) {
        EXPECT_EQ(NoteChart::BeatIndex(grid, marker), beatIndex);
        EXPECT_FLOAT_EQ(NoteChart::Time(grid, 0.5f, marker), beats * 0.5f);
    }
    EXPECT_EQ((ChartGrid{1, 1, 1, 3}.CellsPerBeat()), 5);
    for (const int beat2 : {0, -4, 17, 32}) EXPECT_EQ((ChartGrid{1, 1, 1, beat2}.CellsPerBeat()), 0) << beat2;
}

TEST(NoteChart, WritesNumbersShortAndWithAPoint) {
    EXPECT_EQ(NoteChart::FormatNumber(NoteChart::SecondsPerBeat(140)), "0.4285714");
    // The rounding error of float shows in the text, as 0.6 has no exact binary form.
    EXPECT_EQ(NoteChart::FormatNumber(NoteChart::SecondsPerBeat(100) * 14), "8.400001");
    EXPECT_EQ(NoteChart::FormatNumber(13.625f), "13.625");
    EXPECT_EQ(NoteChart::FormatNumber(0), "0");
    EXPECT_EQ(NoteChart::FormatNumber(-0.f), "0");
    EXPECT_TRUE(std::isinf(NoteChart::SecondsPerBeat(0)));
}

TEST(NoteChart, ReadsOnlyWholeNumbersOfTheirKind) {
    EXPECT_EQ(NoteChart::ParseShort("120"), 120);
    EXPECT_EQ(NoteChart::ParseShort("-3"), -3);
    EXPECT_EQ(NoteChart::ParseShort("32767"), 32767);
    for (const char* bad : {"", "32768", "-32769", "1.5", " 4", "4 ", "abc", "0x10"}) {
        EXPECT_EQ(NoteChart::ParseShort(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(NoteChart::ParseDecimal("0.25"), 0.25f);
    EXPECT_EQ(NoteChart::ParseDecimal("-1"), -1.f);
    for (const char* bad : {"", "0,25", "1.5s", "."}) EXPECT_EQ(NoteChart::ParseDecimal(bad), std::nullopt) << bad;
}

TEST(NoteChart, WritesEveryMarkerInItsOrderWithItsCellsTime) {
    const ChartGrid grid{2, 4, 4, 4};
    const ChartMarker markers[] = {
        {0, 0, 0, 0, "웨나"}, {1, 2, 3, 1, "투발로"}, {1, 2, 3, 1, "웨나"}, {1, 3, 0, 0, "<공룡>"}};
    const std::optional<std::string> document = NoteChart::Write({2.5f, "120"}, grid, markers);
    ASSERT_TRUE(document);
    EXPECT_EQ(
        *document,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<root startOffset=\"2.5\" bpm=\"120\" spb=\"0.5\">\n"
        "  <note row=\"0\" bar=\"0\" type=\"single\" time=\"0\" beatIndex=\"0\" index=\"0\">웨나</note>\n"
        "  <note row=\"1\" bar=\"2\" type=\"single\" time=\"13.625\" beatIndex=\"27\" index=\"1\">투발로</note>\n"
        "  <note row=\"1\" bar=\"2\" type=\"single\" time=\"13.625\" beatIndex=\"27\" index=\"2\">웨나</note>\n"
        "  <note row=\"1\" bar=\"3\" type=\"single\" time=\"14\" beatIndex=\"28\" index=\"3\">&lt;공룡&gt;</note>\n"
        "</root>\n");

    EXPECT_EQ(NoteChart::Write({0, "12o"}, grid, markers), std::nullopt);
    // A bpm of 0 is still written, with an infinite spb, while the text 12o above yields no
    // document.
    EXPECT_THAT(NoteChart::Write({0, "0"}, grid, markers).value_or(""), HasSubstr("spb=\"inf\""));
}

}  // namespace
