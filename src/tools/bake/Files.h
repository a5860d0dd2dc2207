#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Throws if the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

/// Makes missing folders, and replaces the file in one step so that a running game never reads half of it.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
