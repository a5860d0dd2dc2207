#pragma once

#include <optional>
#include <string>

/// All the bytes of a file; none if it is missing, is no regular file or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
