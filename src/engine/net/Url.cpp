/*
 * Judges and escapes addresses with plain string tests, byte by byte, without parsing them in
 * full.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

bool Url::IsWeb(std::string_view address) {
    constexpr std::string_view SEPARATOR = "://";
    const size_t schemeEnd = address.find(SEPARATOR);
    if (schemeEnd == std::string_view::npos) return false;

    std::string scheme(address.substr(0, schemeEnd));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view rest = address.substr(schemeEnd + SEPARATOR.size());
    const bool hasHost = !rest.empty() && rest.find_first_of("/?#:") != 0;
    // Taken as unsigned, the bytes of UTF-8 letters lie above 127 and pass.
    const bool isPrintable = std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return c > ' ' && c != 127; });
    return (scheme == "http" || scheme == "https") && hasHost && isPrintable;
}

std::string Url::Escape(std::string_view text, std::string_view kept) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (UNRESERVED.find(c) != std::string_view::npos || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works on bytes, not letters: a space becomes "%20", and "é" in UTF-8 becomes
            // "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}
