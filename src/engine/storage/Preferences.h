#pragma once

#include <string>
#include <string_view>

/// Small values by key that last from one run to the next. A value that was stored with another type reads as the
/// fallback. Changes are handed to the disk at the end of the frame in which they are made, without waiting for it,
/// and are on it before the app goes to the background or ends.
class Preferences {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now. False, with a warning, if the disk refuses: the values then last for this run.
    static bool Save();
};
