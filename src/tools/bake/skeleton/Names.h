#pragma once

#include <string>
#include <vector>

#include "tools/bake/SourceNode.h"

/// Whether `name` fits a pattern in which * stands for any text.
bool Matches(const std::string& pattern, const std::string& name);

/// The names in "foot-near, foot-far".
std::vector<std::string> SplitNames(const std::string& text);

/// The file that `where` means by a name without its suffix.
Source FindSource(const SourceNode& where, const std::string& name, const std::string& suffix);
