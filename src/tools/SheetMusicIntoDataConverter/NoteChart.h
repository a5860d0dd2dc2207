#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The shape of a chart's grid: `rows` lines of `bars` bars of `beat1` beats, each of 16 / `beat2` cells, so that a
/// cell is a sixteenth note whenever `beat2` divides 16. Counts of 0 or less mean none.
struct ChartGrid {
    /// Cells in a bar's worth of notes: 16 of them.
    static constexpr int CELLS_IN_WHOLE_NOTE = 16;

    int rows = 0;
    int bars = 0;
    int beat1 = 0;
    int beat2 = 0;

    /// None for a `beat2` of 0 or less, or above 16.
    int CellsPerBeat() const { return beat2 > 0 ? CELLS_IN_WHOLE_NOTE / beat2 : 0; }
};

/// One marker of the grid: where it lies, and the name of its character.
struct ChartMarker {
    int row = 0;
    int bar = 0;
    int beat = 0;
    int cell = 0;
    std::string name;
};

/// What a chart's document holds beside its markers.
struct ChartHeading {
    /// Seconds; recorded only, no note's time counts from it.
    float startOffset = 0;
    /// As typed, an integer.
    std::string bpm;
};

/// The note chart's document: a `root` element with the tempo, and a `note` element for each marker, in grid order.
namespace NoteChart {

/// The two names that the rhythm game gives a lane: the right one is Tubalo's, the left one Wenna's.
inline constexpr std::string_view TUBALO = "투발로";
inline constexpr std::string_view WENNA = "웨나";

/// 1 / (bpm / 60) in 32-bit floating point: infinite for a tempo of 0.
float SecondsPerBeat(int bpm);
/// The marker's beat counted from the chart's start.
int BeatIndex(const ChartGrid& grid, const ChartMarker& marker);
/// Seconds from the song's start. A cell's share of its beat divides by 16 / `beat2` in floating point, so where
/// `beat2` does not divide 16 a beat's cells stop short of its end.
float Time(const ChartGrid& grid, float secondsPerBeat, const ChartMarker& marker);
/// At most 7 significant digits without trailing zeros, and a point whatever the machine's regional settings.
std::string FormatNumber(float value);
/// A 16-bit integer written in plain decimal, and nothing else.
std::optional<int> ParseShort(std::string_view text);
/// A decimal number with a point, and nothing else.
std::optional<float> ParseDecimal(std::string_view text);

/// The whole document for markers in grid order; none when the tempo is no integer.
std::optional<std::string> Write(const ChartHeading& heading, const ChartGrid& grid,
                                 std::span<const ChartMarker> markers);

}  // namespace NoteChart
