#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A JSON value with everything below it. Made for text from outside: asking for a key that is missing or for the
/// wrong type gives an empty answer, never an exception.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    /// Deeper text is refused, so that no tree can exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    /// None unless `text` is exactly one well-formed value.
    static std::optional<Json> Parse(std::string_view text);

    Json() = default;
    static Json Bool(bool value);
    static Json Integer(int64_t value);
    static Json Real(double value);
    static Json String(std::string value);
    static Json Array();
    static Json Object();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    std::optional<bool> AsBool() const;
    /// None for a fraction and for a number that does not fit.
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsInt64() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;

    /// The elements of an array, or the values of an object in the order of `Keys`. Empty for other kinds.
    const std::vector<Json>& Items() const { return _items; }
    const std::vector<std::string>& Keys() const { return _keys; }
    /// The member of that name, or a null value. Of two members with one name the later counts.
    const Json& operator[](std::string_view key) const;

    /// Fills a record's field from a member. A missing or null member leaves the field alone; false means that the
    /// member has another type.
    bool Read(std::string_view key, bool& field) const;
    bool Read(std::string_view key, int& field) const;
    bool Read(std::string_view key, int64_t& field) const;
    bool Read(std::string_view key, std::string& field) const;

    /// Appends to an array.
    void Add(Json item);
    /// Appends to an object.
    void Add(std::string key, Json value);

    /// On one line. Bytes that are not UTF-8 become the replacement character.
    std::string ToString() const;

private:
    explicit Json(Kind kind) : _kind(kind) {}

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};
