#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// Replaces the file in one step, making its folder if need be: after a kill, a power cut or a full disk it holds the
/// old bytes or the new, never a part of them.
[[nodiscard]] std::error_code WriteFileAtomically(const std::string& path, std::string_view bytes);
