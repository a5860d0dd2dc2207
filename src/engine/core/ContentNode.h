#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"

/// A mistake in a content file. Its text reads "file:line: what was expected".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(std::string_view file, int line, std::string_view problem);
};

/// A value of a YAML file that knows where it was written. Every accessor throws a `ContentError` when the
/// value is not of the kind asked for.
class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// `file` is the path that errors name and that relative asset names start from.
    static ContentNode Parse(const std::string& yaml, std::string file);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    /// `[x, y]`, or one number for both.
    Vec2 Vector() const;
    /// `"#rrggbb"`, `"#rrggbbaa"` or a list of three or four numbers from 0 to 1.
    Color Colour() const;
    /// A list of `least` to `most` numbers.
    std::vector<float> Numbers(size_t least, size_t most) const;
    template <class Enum>
    Enum Choice() const {
        return static_cast<Enum>(ChoiceAmong(EnumMembers<Enum>()));
    }

    /// The items of a list. An empty value counts as an empty list.
    const std::vector<ContentNode>& Items() const;
    /// The values of a map in file order, each with its `Key`. An empty value counts as an empty map.
    const std::vector<ContentNode>& Entries() const;
    const std::string& Key() const { return _key; }
    /// The entry, or null when the map has none of that key.
    const ContentNode* Find(std::string_view key) const;
    /// The entry, which must be there.
    const ContentNode& operator[](std::string_view key) const;
    /// Fails on any entry whose key is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& File() const { return *_file; }
    int Line() const { return _line; }
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The items or entries to edit, for laying overrides over a template.
    std::vector<ContentNode>& Children() { return _children; }

private:
    struct Reader;

    int ChoiceAmong(const std::vector<EnumMember>& members) const;
    [[noreturn]] void Expected(std::string_view what) const;

    Kind _kind = Kind::Null;
    std::string _key;
    std::string _text;
    std::vector<ContentNode> _children;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};
