#pragma once

#include <optional>
#include <string_view>

/// A decimal `int`, `int64_t` or finite `float` or `double`, with white space around it and a sign allowed.
/// None for any other text, and for a number that does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);
