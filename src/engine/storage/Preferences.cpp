/*
 * Passes each call on to the preference file that Storage owns, keeping no state here.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Storage.h"

namespace {

PreferenceFile& File() {
    return Storage::Get().GetPreferences();
}

// get_if gives null both for a null pointer from Find and for a value of another type: after
// SetInt with 3, GetFloat returns its fallback. The result is a copy, since Find's pointer lasts
// only until the next change.
template <class T>
T ValueOr(std::string_view key, T fallback) {
    const T* stored = std::get_if<T>(File().Find(key));
    return stored ? *stored : fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return File().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return ValueOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ValueOr(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // As a std::string the fallback matches a type that the variant holds.
    return ValueOr(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    File().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    File().Remove(key);
}

void Preferences::DeleteAll() {
    File().Clear();
}

bool Preferences::Save() {
    return File().Save();
}
