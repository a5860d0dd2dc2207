#include "engine/platform/SystemDevice.h"

#include <chrono>
#include <ctime>
#include <memory>

#include <SDL.h>

#include "engine/core/Log.h"

namespace {

constexpr std::pair<std::string_view, const char*> LANGUAGE_NAMES[] = {
    {"ko", "Korean"}, {"en", "English"}, {"ja", "Japanese"},   {"zh", "Chinese"}, {"es", "Spanish"},
    {"fr", "French"}, {"de", "German"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"it", "Italian"},
};

}  // namespace

std::string SystemDevice::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (preferred && preferred->language) {
        for (const auto& [code, name] : LANGUAGE_NAMES) {
            if (code == preferred->language) return name;
        }
    }
    return "Unknown";
}

int64_t SystemDevice::UnixMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int SystemDevice::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? int(local.tm_gmtoff) : 0;
}

void SystemDevice::Open(const std::string& address) {
    // SDL hands the address to the system's opener as one argument; no shell ever parses it.
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}
