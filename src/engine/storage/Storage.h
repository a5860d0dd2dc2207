#pragma once

#include <string>

#include "engine/core/Service.h"
#include "engine/storage/PreferenceFile.h"

/// Owns what is kept in the user's data folder. Game code reaches it through `Preferences` and `DataFolder`.
class Storage : public Service<Storage> {
public:
    /// The folder is made at the first write. With none, preferences last for this run and files cannot be written.
    explicit Storage(const std::string& folder) : _folder(folder), _preferences(folder) {}
    ~Storage() { _preferences.Save(); }

    /// The disk is written on a thread of its own, so that no frame waits for it.
    void EndFrame() { _preferences.SaveChanges(); }
    void AwaitWrites() { _preferences.AwaitWrites(); }

    const std::string& Folder() const { return _folder; }
    PreferenceFile& GetPreferences() { return _preferences; }

private:
    std::string _folder;
    PreferenceFile _preferences;
};
