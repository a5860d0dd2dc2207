#pragma once

#include <string>
#include <string_view>

class Url {
public:
    /// An http or https address with a host, and without spaces or control characters: the only kind that is
    /// downloaded or opened.
    static bool IsWeb(std::string_view address);

    /// Percent-encodes all but letters, digits, "-._~" and the characters of `kept`.
    static std::string Escape(std::string_view text, std::string_view kept = "");
};
