#pragma once

#include <string>
#include <string_view>

/// The fields of a form POST, URL-encoded in the order in which they are added.
class HttpForm {
public:
    HttpForm& Add(std::string_view name, std::string_view value);
    HttpForm& Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }

    /// The body as it is sent: "name=value&name=value".
    const std::string& Encoded() const { return _encoded; }

private:
    std::string _encoded;
};
