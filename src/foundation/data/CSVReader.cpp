/*
 * Loads a table from the resources and turns it into rows keyed by the column names in its first
 * line. `Read` uses `Split` twice, for lines and then for cells, and `ReadCell` gives each cell
 * its type: whole number, fraction or text. A table that is missing or has only its header gives
 * no rows.
 */
#include "foundation/data/CSVReader.h"

#include <regex>

#include "engine/core/Resources.h"
#include "foundation/data/ParseNumber.h"

namespace {

/// Keeps empty pieces, also the one after a final separator.
std::vector<std::string> Split(const std::string& text, const std::regex& separator) {
    std::vector<std::string> pieces;
    // Marks the end of the last separator. Split at commas, "a,,b" gives "a", an empty piece and
    // "b".
    auto rest = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    // Runs even without a match, so there is at least one piece and callers may use `front()`
    // unchecked.
    pieces.emplace_back(rest, text.end());
    return pieces;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Resumes behind the inserted text, so a replacement is not searched again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

CSVReader::Value ReadCell(std::string cell) {
    ReplaceAll(cell, "\\n", "\n");
    ReplaceAll(cell, "<c>", ",");
    // Whole numbers go first, or 12 would be stored as a float. Quotes are still in place here, so
    // a quoted 12 stays text.
    if (const auto whole = ParseNumber<int>(cell)) return *whole;
    if (const auto fraction = ParseNumber<float>(cell)) return *fraction;
    const std::string_view trimmed(CSVReader::TRIM_CHARS);
    // The length check keeps a single trim character from counting as both ends.
    const bool isQuoted = cell.size() >= 2 && trimmed.find(cell.front()) != std::string_view::npos &&
                          trimmed.find(cell.back()) != std::string_view::npos;
    return isQuoted ? cell.substr(1, cell.size() - 2) : cell;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file) {
    const Asset<TextAsset> table = Resources::Load<TextAsset>(Resources::IsListed(file) ? file : file + ".csv");
    if (!table) return {};

    // Static, so the patterns are compiled on the first load only.
    static const std::regex lineSplit(LINE_SPLIT_RE), split(SPLIT_RE);
    const std::vector<std::string> lines = Split(table->text, lineSplit);
    std::vector<Row> rows;
    if (lines.size() < 2) return rows;
    const std::vector<std::string> columns = Split(lines.front(), split);
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(lines[line], split);
        // Drops blank lines, such as the piece after a final line break, and also any line whose
        // first cell is empty.
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Surplus cells are ignored, and a short line leaves its last columns out of the row: two
        // cells under three columns give two entries.
        for (size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) row[columns[i]] = ReadCell(cells[i]);
    }
    return rows;
}
