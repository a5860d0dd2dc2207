/*
 * Keeps the values in a map, loads them once at construction and passes the entire map as JSON to
 * the writer when it has to be saved. `_state` links the two sides: a change marks it, handing
 * over resets it, and a refusal is found only later, when Save or SaveChanges asks the writer.
 * With an empty folder both return before they reach the writer, so nothing is written.
 */
#include "engine/storage/PreferenceFile.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace {

// Integers come first because AsDouble takes them as well. 3000000000 does not fit an int and is
// read as a float.
std::optional<PreferenceFile::Value> FromJson(const Json& json) {
    if (const auto number = json.AsInt()) return *number;
    if (const auto text = json.AsString()) return *text;
    if (const auto real = json.AsDouble(); real && std::abs(*real) <= std::numeric_limits<float>::max()) {
        return float(*real);
    }
    return std::nullopt;
}

Json ToJson(const PreferenceFile::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Json::Integer(*number);
    // Written with a decimal point or an exponent, so 2.0f comes back as a float and not as an
    // int.
    if (const float* real = std::get_if<float>(&value)) return Json::Real(*real);
    return Json::String(std::get<std::string>(value));
}

std::optional<PreferenceFile::Values> ReadValues(const std::string& path) {
    const std::optional<Json> json = Json::Parse(ReadFile(path).value_or(""));
    if (!json || !json->IsObject()) return std::nullopt;
    PreferenceFile::Values values;
    for (size_t i = 0; i < json->Keys().size(); ++i) {
        // JSON has no word for a float that is not finite: it was written as null, and costs only its own key.
        if (json->Items()[i].IsNull()) continue;
        const auto value = FromJson(json->Items()[i]);
        // One value of an unsupported type, such as true or a list, makes the whole file count as
        // unreadable.
        if (!value) return std::nullopt;
        values[json->Keys()[i]] = *value;
    }
    return values;
}

}  // namespace

// `_folder` is declared before `_writer`, so it is ready when PathOf builds the writer's path.
PreferenceFile::PreferenceFile(std::string folder) : _folder(std::move(folder)), _writer(PathOf(NAME)) {
    std::error_code ignored;
    if (_folder.empty() || !std::filesystem::exists(PathOf(NAME), ignored)) return;
    if (auto values = ReadValues(PathOf(NAME))) {
        _values = std::move(*values);
    } else {
        SetAside();
    }
}

const PreferenceFile::Value* PreferenceFile::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PreferenceFile::Set(std::string_view key, Value value) {
    // Types count: 1 and 1.0f differ, so storing one over the other is a change.
    if (const Value* stored = Find(key); stored && *stored == value) return;
    _values[std::string(key)] = std::move(value);
    _state = State::Changed;
}

void PreferenceFile::Remove(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _state = State::Changed;
}

void PreferenceFile::Clear() {
    _values.clear();
    _state = State::Changed;
}

bool PreferenceFile::Save() {
    if (_folder.empty()) return true;
    if (_state != State::Saved) HandToWriter();
    // Must come before TakeRefusal, or the outcome of the newest write might not be there yet.
    _writer.Wait();
    const std::optional<std::error_code> refusal = _writer.TakeRefusal();
    if (refusal) Refuse(*refusal);
    return !refusal;
}

void PreferenceFile::SaveChanges() {
    if (_folder.empty()) return;
    // If newer changes wait, the refusal is taken but not reported, as the next write replaces the
    // failed one.
    if (const auto refusal = _writer.TakeRefusal(); refusal && _state == State::Saved) Refuse(*refusal);
    if (_state == State::Changed) HandToWriter();
}

void PreferenceFile::AwaitWrites() {
    _writer.Wait();
}

void PreferenceFile::HandToWriter() {
    Json json = Json::Object();
    for (const auto& [key, value] : _values) json.Add(key, ToJson(value));
    _writer.Submit(json.ToString() + "\n");
    _state = State::Saved;
}

void PreferenceFile::Refuse(std::error_code error) {
    Log::Warning("Cannot save {}: {}", PathOf(NAME), error.message());
    _state = State::Refused;
}

std::string PreferenceFile::PathOf(std::string_view name) const {
    return _folder + "/" + std::string(name);
}

void PreferenceFile::SetAside() const {
    std::error_code error;
    std::filesystem::rename(PathOf(NAME), PathOf(SET_ASIDE_NAME), error);
    const std::string outcome =
        error ? "cannot be set aside (" + error.message() + ")" : "was set aside as " + std::string(SET_ASIDE_NAME);
    Log::Warning("{} is unreadable and {}; starting with defaults", PathOf(NAME), outcome);
}
