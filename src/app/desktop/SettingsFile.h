#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// A settings file: one `name = "value"` a line, with blank lines and `#` comments between. A value is quoted, in
/// double or single quotes, and may be followed by a comment.
class SettingsFile {
public:
    /// Where a value stands, for the message of a value that is not good.
    struct Value {
        std::string text;
        int line;
    };

    /// What is wrong, and where: "FILE:LINE: ...".
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Only `names` are settings. Throws `Error` for a line that is no setting, an unknown name, a name given
    /// twice or a value without quotes.
    SettingsFile(std::string path, const std::string& text, const std::vector<std::string>& names);

    const std::map<std::string, Value>& Values() const { return _values; }
    /// "FILE:LINE: NAME: what", for a value that the caller refuses.
    Error Refusal(const std::string& name, const std::string& what) const;

private:
    Error ErrorAt(int line, const std::string& what) const;

    std::string _path;
    std::map<std::string, Value> _values;
};
