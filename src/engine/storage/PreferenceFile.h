#pragma once

#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/storage/FileWriter.h"

/// The values behind `Preferences` and the JSON file that keeps them.
class PreferenceFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view NAME = "preferences.json";
    /// What an unreadable file is renamed to, so that nothing that a person might still recover is overwritten.
    static constexpr std::string_view SET_ASIDE_NAME = "preferences.json.unreadable";

    /// Reads the file in `folder`. With an empty `folder` the values are kept in memory only.
    explicit PreferenceFile(std::string folder);

    /// Null if there is no such key. Valid until the next change.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

    /// True if the file now holds the values: waits for the disk.
    bool Save();
    /// Hands the values to the writer if something changed since the last attempt, so a disk that refuses is not
    /// asked every frame; warns of a refusal of the last one. Does not wait for the disk.
    void SaveChanges();
    /// Waits until the values handed to the writer are written or refused.
    void AwaitWrites();

private:
    /// `Saved` once the values are handed to the writer, until it refuses them.
    enum class State { Saved, Changed, Refused };

    void HandToWriter();
    void Refuse(std::error_code error);

    std::string PathOf(std::string_view name) const;
    void SetAside() const;

    std::string _folder;
    Values _values;
    State _state = State::Saved;
    FileWriter _writer;
};
