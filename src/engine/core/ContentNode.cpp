/*
 * Turns YAML text into a tree of nodes that remember their file and line, then hands out typed
 * values from it. Parse runs the recursive Reader, which copies the yaml-cpp nodes, so nothing of
 * that library outlives the call. The accessors check kind and spelling only when a value is asked
 * for; a mismatch goes through Expected, which words the message, to Fail, which throws it with
 * the node's place. All nodes of one parse share a single file name.
 */
#include "engine/core/ContentNode.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace {

// Succeeds only if the whole text is one number in range: "12" passes, while "12px", "2.5" as an
// int and the empty text fail.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

struct ContentNode::Reader {
    /// An alias can make a node contain itself.
    static constexpr int MAX_DEPTH = 100;

    // File and line are set before the depth check because Fail reports them. A null source
    // matches no branch and keeps Kind::Null.
    ContentNode Read(const YAML::Node& source, int line, int depth) const {
        ContentNode node;
        node._file = file;
        node._line = line;
        if (depth > MAX_DEPTH) node.Fail("nested too deeply");
        if (source.IsScalar()) {
            node._kind = Kind::Scalar;
            node._text = source.Scalar();
        } else if (source.IsSequence()) {
            node._kind = Kind::List;
            // yaml-cpp counts lines from 0, messages from 1.
            for (const auto& item : source) node._children.push_back(Read(item, item.Mark().line + 1, depth + 1));
        } else if (source.IsMap()) {
            // The kind must be set before AddEntry runs, since its call to Find throws on a scalar
            // or list and sees a null as empty.
            node._kind = Kind::Map;
            for (const auto& entry : source) AddEntry(node, entry.first, entry.second, depth + 1);
        }
        return node;
    }

    void AddEntry(ContentNode& map, const YAML::Node& key, const YAML::Node& value, int depth) const {
        // The entry takes its key's line, not its value's, so an error about a nested block points
        // at the name that opens it.
        ContentNode entry = Read(value, key.Mark().line + 1, depth);
        if (!key.IsScalar()) entry.Fail("expected a plain name as the key");
        entry._key = key.Scalar();
        // Fails on the entry, so the message names the line of the second use.
        if (map.Find(entry._key)) entry.Fail(fmt::format("'{}' is given twice", entry._key));
        map._children.push_back(std::move(entry));
    }

    std::shared_ptr<const std::string> file;
};

ContentNode ContentNode::Parse(const std::string& yaml, std::string file) {
    // Built outside the try block so that the handler can still name the file. A ContentError from
    // Read is no YAML::Exception and passes through unchanged.
    const Reader reader{std::make_shared<const std::string>(std::move(file))};
    try {
        return reader.Read(YAML::Load(yaml), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(*reader.file, error.mark.line + 1, error.msg);
    }
}

void ContentNode::Fail(std::string_view problem) const {
    // A default-constructed node has no file name to dereference.
    throw ContentError(_file ? File() : "?", _line, problem);
}

void ContentNode::Expected(std::string_view what) const {
    // Indexed by Kind. The scalar's place is blank because its text is quoted instead: Int on
    // "width: abc" gives "expected a whole number for 'width', found 'abc'".
    constexpr std::string_view KINDS[] = {"nothing", "", "a list", "a map"};
    const std::string found = IsScalar() ? fmt::format("'{}'", _text) : std::string(KINDS[static_cast<int>(_kind)]);
    Fail(fmt::format("expected {}{}, found {}", what, _key.empty() ? "" : fmt::format(" for '{}'", _key), found));
}

const std::string& ContentNode::Text() const {
    if (!IsScalar()) Expected("a text");
    return _text;
}

bool ContentNode::Bool() const {
    // Needs no check of the kind: the text of anything but a scalar is empty and matches neither
    // word.
    if (_text != "true" && _text != "false") Expected("true or false");
    return _text == "true";
}

int ContentNode::Int() const {
    int number = 0;
    if (!ParseNumber(_text, number)) Expected("a whole number");
    return number;
}

float ContentNode::Float() const {
    float number = 0;
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (!ParseNumber(_text, number) || !std::isfinite(number)) Expected("a number");
    return number;
}

std::vector<float> ContentNode::Numbers(size_t least, size_t most) const {
    if (!IsList() || _children.size() < least || _children.size() > most) {
        Expected(least == most ? fmt::format("a list of {} numbers", least)
                               : fmt::format("a list of {} to {} numbers", least, most));
    }
    std::vector<float> numbers;
    // A bad item fails in its own Float, so the error carries that item's line.
    for (const ContentNode& item : _children) numbers.push_back(item.Float());
    return numbers;
}

Vec2 ContentNode::Vector() const {
    if (IsScalar()) return Vec2(Float());
    const auto numbers = Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

Color ContentNode::Colour() const {
    if (IsList()) {
        const auto numbers = Numbers(3, 4);
        return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
    const auto color = Color::Parse(_text);
    // The quotes matter because YAML takes an unquoted # after a space as the start of a comment,
    // which leaves the value null.
    if (!color) Expected("a colour such as \"#ff8800\", in quotes");
    return *color;
}

// Matches the exact spelling, case included. Expected never returns, so the end of the function is
// not reached.
int ContentNode::ChoiceAmong(const std::vector<EnumMember>& members) const {
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (member.name == _text) return member.value;
        names.push_back(member.name);
    }
    Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

const std::vector<ContentNode>& ContentNode::Items() const {
    if (!IsList() && !IsNull()) Expected("a list");
    return _children;
}

const std::vector<ContentNode>& ContentNode::Entries() const {
    if (!IsMap() && !IsNull()) Expected("a map");
    return _children;
}

// A linear search. The pointer leads into the child list, so adding or removing entries through
// Children can invalidate it.
const ContentNode* ContentNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &ContentNode::_key);
    return found == _children.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::operator[](std::string_view key) const {
    const ContentNode* entry = Find(key);
    if (!entry) Fail(fmt::format("expected an entry '{}'", key));
    return *entry;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Each entry fails on its own line; a null value has no entries and passes.
    for (const ContentNode& entry : Entries()) {
        if (std::ranges::find(keys, entry._key) != keys.end()) continue;
        entry.Fail(fmt::format("unknown entry '{}'; expected one of {}", entry._key, fmt::join(keys, ", ")));
    }
}
