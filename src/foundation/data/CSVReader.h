#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

/// Reads comma-separated tables whose first line names the columns.
///
/// In a cell, `\n` is a line break and `<c>` a comma; a comma may also stand between double quotes, which are
/// dropped when they enclose the whole cell. A line whose first cell is empty is skipped.
class CSVReader {
public:
    /// A cell that reads as a number is stored as one.
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    /// Between lines: the pairs of line ends are tried before either alone.
    static constexpr const char* LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    /// Between cells: a comma that an even number of double quotes follows to the end of its line.
    static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    /// What is dropped from both ends of a cell that it encloses.
    static constexpr const char* TRIM_CHARS = "\"";

    /// `file` is a packaged path. One that is missing logs an error and gives no rows.
    static std::vector<Row> Read(const std::string& file);
};
