#include "foundation/data/CSVReader.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "foundation/data/ParseNumber.h"

namespace {

constexpr char QUOTE = '"';

/// The two halves of a CR LF leave an empty line between them, which is skipped like any other.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// At every comma that an even number of quotes follows.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    auto quotesAhead = std::ranges::count(line, QUOTE);
    for (const char letter : line) {
        if (letter == QUOTE) --quotesAhead;
        if (letter == ',' && quotesAhead % 2 == 0) {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    return cells;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

CSVReader::Value ReadCell(std::string cell) {
    ReplaceAll(cell, "\\n", "\n");
    ReplaceAll(cell, "<c>", ",");
    if (const auto whole = ParseNumber<int>(cell)) return *whole;
    if (const auto fraction = ParseNumber<float>(cell)) return *fraction;
    const bool isQuoted = cell.size() >= 2 && cell.front() == QUOTE && cell.back() == QUOTE;
    return isQuoted ? cell.substr(1, cell.size() - 2) : cell;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file) {
    const Asset<TextAsset> table = Resources::Load<TextAsset>(Resources::IsListed(file) ? file : file + ".csv");
    if (!table) return {};

    const std::vector<std::string_view> lines = SplitLines(table->text);
    const std::vector<std::string> columns = SplitCells(lines.front());
    std::vector<Row> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = SplitCells(lines[line]);
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) row[columns[i]] = ReadCell(cells[i]);
    }
    return rows;
}
