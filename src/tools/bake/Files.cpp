/*
 * Reads and writes whole files as raw bytes, and throws with the file's name on failure.
 */
#include "tools/bake/Files.h"

#include <fstream>
#include <sstream>

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Beside the target, so the rename stays within one file system.
    const std::string draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // Checked after closing, because buffered bytes may fail only then, as on a full disk.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}
