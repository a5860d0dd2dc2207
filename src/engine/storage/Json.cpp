/*
 * Turns JSON text into a tree of values and back, with the nlohmann library reading and writing
 * the text. Parse lets TreeBuilder collect the parser's reports: open containers sit on a stack
 * and move into their parent when they close. An object keeps its keys and values in two lists
 * that match by index, which lookup and writing rely on. ToString copies the tree into the
 * library's own type and dumps that.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace {

/// Keeps a huge reply of tiny values from growing into a tree many times its size.
constexpr size_t MAX_VALUES = 200'000;

/// Builds the tree from the parser's reports; answering false ends the parse.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Place(Json()); }
    bool boolean(bool value) override { return Place(Json::Bool(value)); }
    bool number_integer(int64_t value) override { return Place(Json::Integer(value)); }
    // The parser reports whole numbers without a minus sign here. 5 becomes an Integer;
    // 9223372036854775808, one past the int64_t range, becomes a Real and may lose digits.
    bool number_unsigned(uint64_t value) override {
        return Place(std::in_range<int64_t>(value) ? Json::Integer(int64_t(value)) : Json::Real(double(value)));
    }
    bool number_float(double value, const std::string&) override { return Place(Json::Real(value)); }
    bool string(std::string& value) override { return Place(Json::String(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Comes just before the member's value, so an object is open, and the name waits there until
    // Place uses it.
    bool key(std::string& name) override {
        _open.back().nextKey = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Container {
        Json value;
        std::string nextKey;
    };

    // The 64th nested container is accepted and the 65th ends the parse.
    bool Open(Json container) {
        _open.push_back({std::move(container)});
        return _open.size() <= Json::MAX_DEPTH;
    }

    // The container leaves the stack first, so that Place sees its parent, whose `nextKey` still
    // holds the name read before the container opened.
    bool Close() {
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Place(std::move(finished));
    }

    bool Place(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.IsObject()) {
            parent.value.Add(std::move(parent.nextKey), std::move(value));
        } else {
            parent.value.Add(std::move(value));
        }
        // Containers count too, when they close: `[1,2]` makes three values.
        return ++_values <= MAX_VALUES;
    }

    std::vector<Container> _open;
    size_t _values = 0;
};

nlohmann::ordered_json ToWritable(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null:
            return nullptr;
        case Json::Kind::Bool:
            return *value.AsBool();
        case Json::Kind::Integer:
            return *value.AsInt64();
        case Json::Kind::Real:
            return *value.AsDouble();
        case Json::Kind::String:
            return *value.AsString();
        case Json::Kind::Array: {
            auto array = nlohmann::ordered_json::array();
            for (const Json& item : value.Items()) array.push_back(ToWritable(item));
            return array;
        }
        case Json::Kind::Object: {
            auto object = nlohmann::ordered_json::object();
            // Assigning by key folds duplicates: a=1, b=2, a=3 is written as a=3, b=2, in
            // agreement with operator[].
            for (size_t i = 0; i < value.Keys().size(); ++i) object[value.Keys()[i]] = ToWritable(value.Items()[i]);
            return object;
        }
    }
    return nullptr;
}

// The getter decides what fits: 2.5 read into an int converts to nothing and is not null, so the
// answer is false and the field keeps its value.
template <class T>
bool Fill(const Json& member, std::optional<T> (Json::*convert)() const, T& field) {
    std::optional<T> value = (member.*convert)();
    if (value) field = std::move(*value);
    return value || member.IsNull();
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

// Kept as 0 or 1 in the integer slot; the kind tells it from a number.
Json Json::Bool(bool value) {
    Json json(Kind::Bool);
    json._integer = value;
    return json;
}

Json Json::Integer(int64_t value) {
    Json json(Kind::Integer);
    json._integer = value;
    return json;
}

Json Json::Real(double value) {
    Json json(Kind::Real);
    json._real = value;
    return json;
}

Json Json::String(std::string value) {
    Json json(Kind::String);
    json._text = std::move(value);
    return json;
}

Json Json::Array() {
    return Json(Kind::Array);
}

Json Json::Object() {
    return Json(Kind::Object);
}

std::optional<bool> Json::AsBool() const {
    return _kind == Kind::Bool ? std::optional(_integer != 0) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    return _kind == Kind::Integer && std::in_range<int>(_integer) ? std::optional(int(_integer)) : std::nullopt;
}

std::optional<int64_t> Json::AsInt64() const {
    return _kind == Kind::Integer ? std::optional(_integer) : std::nullopt;
}

// Whole numbers are accepted too; beyond 2^53 they may be rounded.
std::optional<double> Json::AsDouble() const {
    if (_kind == Kind::Integer) return double(_integer);
    return _kind == Kind::Real ? std::optional(_real) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    return _kind == Kind::String ? std::optional(_text) : std::nullopt;
}

// Searches from the back so that the last duplicate wins. The shared null value is static, so the
// reference to it stays valid and lookups can be chained through missing members.
const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    for (size_t i = _keys.size(); i-- > 0;) {
        if (_keys[i] == key) return _items[i];
    }
    return missing;
}

bool Json::Read(std::string_view key, bool& field) const {
    return Fill((*this)[key], &Json::AsBool, field);
}

bool Json::Read(std::string_view key, int& field) const {
    return Fill((*this)[key], &Json::AsInt, field);
}

bool Json::Read(std::string_view key, int64_t& field) const {
    return Fill((*this)[key], &Json::AsInt64, field);
}

bool Json::Read(std::string_view key, std::string& field) const {
    return Fill((*this)[key], &Json::AsString, field);
}

void Json::Add(Json item) {
    if (IsArray()) _items.push_back(std::move(item));
}

void Json::Add(std::string key, Json value) {
    if (!IsObject()) return;
    _keys.push_back(std::move(key));
    _items.push_back(std::move(value));
}

// A Real that is NaN or infinite comes out as null, since JSON cannot express it.
std::string Json::ToString() const {
    return ToWritable(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
