#pragma once

#include <string>

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Makes any folders that `name` needs.
    void Write(const std::string& name, std::string_view bytes) const;

private:
    std::string _path;
};
