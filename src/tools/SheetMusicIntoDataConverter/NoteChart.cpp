/*
 * Turns the markers of a chart grid into an XML document. The heading's tempo text is parsed first
 * and gives the seconds per beat; from that and the grid's shape each marker gets its beat index
 * and its time, written as a `note` element in the order given. The number parsers take the whole
 * text or nothing, and the writer yields no document when the tempo does not parse.
 */
#include "tools/SheetMusicIntoDataConverter/NoteChart.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace {

/// Text that stands between quotes or tags.
std::string Escaped(std::string_view text) {
    // Going letter by letter keeps the ampersand of an inserted entity from being escaped again.
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += letter;
        }
    }
    return escaped;
}

}  // namespace

namespace NoteChart {

float SecondsPerBeat(int bpm) {
    return 1.f / (float(bpm) / 60.f);
}

int BeatIndex(const ChartGrid& grid, const ChartMarker& marker) {
    // With 4 bars of 4 beats, row 1, bar 2, beat 3 gives 3 + 4 * (2 + 1 * 4) = 27.
    return marker.beat + grid.beat1 * (marker.bar + marker.row * grid.bars);
}

float Time(const ChartGrid& grid, float secondsPerBeat, const ChartMarker& marker) {
    // At `beat2` 4 a beat has 4 cells, so cell 2 lies half a beat in: for beat index 27 at 120
    // bpm, 13.5 + 0.25 = 13.75 seconds.
    const float cellsPerBeat = float(ChartGrid::CELLS_IN_WHOLE_NOTE) / float(grid.beat2);
    return secondsPerBeat * float(BeatIndex(grid, marker)) + secondsPerBeat * (float(marker.cell) / cellsPerBeat);
}

std::string FormatNumber(float value) {
    if (value == 0) return "0";  // also for −0
    return fmt::format("{:.7g}", value);
}

std::optional<int> ParseShort(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must stop at the very end of the text, so "12.5" fails, as does a leading plus,
    // which `from_chars` does not take.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return value;
}

std::optional<float> ParseDecimal(std::string_view text) {
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::string> Write(const ChartHeading& heading, const ChartGrid& grid,
                                 std::span<const ChartMarker> markers) {
    const std::optional<int> bpm = ParseShort(heading.bpm);
    if (!bpm) return std::nullopt;
    const float secondsPerBeat = SecondsPerBeat(*bpm);
    std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    document += fmt::format("<root startOffset=\"{}\" bpm=\"{}\" spb=\"{}\">\n", FormatNumber(heading.startOffset),
                            Escaped(heading.bpm), FormatNumber(secondsPerBeat));
    int index = 0;
    for (const ChartMarker& marker : markers) {
        document += fmt::format(
            "  <note row=\"{}\" bar=\"{}\" type=\"single\" time=\"{}\" beatIndex=\"{}\" index=\"{}\">{}</note>\n",
            marker.row, marker.bar, FormatNumber(Time(grid, secondsPerBeat, marker)), BeatIndex(grid, marker), index++,
            Escaped(marker.name));
    }
    document += "</root>\n";
    return document;
}

}  // namespace NoteChart
