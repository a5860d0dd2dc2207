/*
 * Turns a whole piece of text into a number or into nothing, with `std::from_chars` doing the
 * conversion.
 */
#include "foundation/data/ParseNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
    // `from_chars` takes a minus but no plus, so one plus is cut here. Before a minus it stays, or
    // "+-5" would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop` short of the end means text left over, as in "12px". `from_chars` also reads "inf"
    // and "nan", which `isfinite` rejects.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
