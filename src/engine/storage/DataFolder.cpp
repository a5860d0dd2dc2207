/*
 * Turns plain names into paths inside the storage folder and does the file work on them. Each
 * operation goes through PathOf, which answers with an empty path for an unusable name or when
 * there is no folder. The folder is asked from Storage at each call, so nothing is kept here.
 */
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicWrite.h"
#include "engine/storage/Storage.h"

namespace {

/// In bytes: the limit of the common file systems.
constexpr size_t MAX_NAME_LENGTH = 255;

// Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, do not compare as negative and fall
// below the space.
bool IsForbidden(unsigned char c) {
    return c < ' ' || c == '/' || c == '\\';
}

}  // namespace

// The prefix test also keeps out the name that an unreadable preference file is set aside under.
bool DataFolder::IsUsableName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && !name.starts_with('.') &&
           !name.starts_with(PreferenceFile::NAME) && std::none_of(name.begin(), name.end(), IsForbidden);
}

std::string DataFolder::PathOf(std::string_view name) {
    const std::string& folder = Storage::Get().Folder();
    return IsUsableName(name) && !folder.empty() ? folder + "/" + std::string(name) : "";
}

bool DataFolder::Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name), ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    return ReadFile(PathOf(name));
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    const std::error_code error =
        path.empty() ? std::make_error_code(std::errc::invalid_argument) : WriteFileAtomically(path, bytes);
    if (error) Log::Warning("Cannot write \"{}\" in the data folder: {}", name, error.message());
    return !error;
}

void DataFolder::Delete(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(PathOf(name), ignored);
}
