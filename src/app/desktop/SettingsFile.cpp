/*
 * Reads the whole settings text in the constructor, line by line, into a map from each name to its
 * value and line number. The first bad line throws, so an object that exists holds only known
 * names, each once. The line numbers are kept so that Refusal can still point at the place when
 * the caller later rejects a value.
 */
#include "app/desktop/SettingsFile.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr char SPACE[] = " \t\r";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

bool IsName(const std::string& text) {
    // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isalnum(uint8_t(c)) || c == '_' || c == '-'; });
}

}  // namespace

SettingsFile::SettingsFile(std::string path, const std::string& text, const std::vector<std::string>& names)
    : _path(std::move(path)) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = Trimmed(line);
        if (content.empty() || content.starts_with('#')) continue;
        const size_t equals = content.find('=');
        // Without an equals sign this takes the whole line, so a bare word passes IsName; the test
        // below therefore looks at equals as well.
        const std::string name = Trimmed(content.substr(0, equals));
        if (equals == std::string::npos || !IsName(name)) {
            throw ErrorAt(number, fmt::format("expected a setting, as name = \"value\", not '{}'", content));
        }
        if (std::ranges::find(names, name) == names.end()) {
            throw ErrorAt(number,
                          fmt::format("there is no setting '{}'; the settings are {}", name, fmt::join(names, ", ")));
        }
        if (_values.contains(name)) throw ErrorAt(number, fmt::format("{} is set twice", name));

        const std::string rest = Trimmed(content.substr(equals + 1));
        const char quote = rest.empty() ? '\0' : rest.front();
        // The search starts after the opening quote and stops at the next one of the same kind, so
        // 'a#b' keeps its # and a lone quote finds no end.
        const size_t end = quote == '"' || quote == '\'' ? rest.find(quote, 1) : std::string::npos;
        const std::string after = end == std::string::npos ? "" : Trimmed(rest.substr(end + 1));
        if (end == std::string::npos || !(after.empty() || after.starts_with('#'))) {
            throw ErrorAt(number, fmt::format("{}: expected a value in quotes, as {} = \"https://...\", not {}", name,
                                              name, rest.empty() ? "nothing" : rest));
        }
        // For "ab" the end is 3, and the 2 characters from position 1 are taken.
        _values[name] = {rest.substr(1, end - 1), number};
    }
}

// The name must be one that the file has set, since at() throws for others.
SettingsFile::Error SettingsFile::Refusal(const std::string& name, const std::string& what) const {
    return ErrorAt(_values.at(name).line, name + ": " + what);
}

SettingsFile::Error SettingsFile::ErrorAt(int line, const std::string& what) const {
    return Error(fmt::format("{}:{}: {}", _path, line, what));
}
