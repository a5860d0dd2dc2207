/*
 * Helpers for the names in source files: matching them by shell wildcards, splitting lists and
 * finding files.
 */
#include "tools/bake/skeleton/Names.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>
#include <fnmatch.h>

bool Matches(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

// Commas count as blanks and runs of blanks as one, so "a,, b" gives two names and an empty text
// none.
std::vector<std::string> SplitNames(const std::string& text) {
    std::string spaced = text;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream words(spaced);
    return {std::istream_iterator<std::string>(words), {}};
}

Source FindSource(const SourceNode& where, const std::string& name, const std::string& suffix) {
    const std::optional<Source> found = where.File().Find(name + suffix);
    if (!found) where.Fail(fmt::format("there is no file {}{}", name, suffix));
    return *found;
}
