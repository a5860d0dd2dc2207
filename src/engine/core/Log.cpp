/*
 * Sends a message to the trace and, if its level is high enough, to standard error.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/ColorTag.h"
#include "engine/core/Trace.h"

void Log::Write(LogLevel level, std::string_view message) {
    // Comes before the level check, so that silencing the terminal does not thin out the trace.
    if (level == LogLevel::Warning) Trace::Emit("warning", message);
    if (level == LogLevel::Error) Trace::Emit("error", message);
    if (level < _level) return;

    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    // Indexed by LogLevel, so a message must not itself have the level Off, which has no place
    // here.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // The markup is for the game's texts; the terminal gets the words alone.
    logger.log(LEVELS[static_cast<int>(level)], ColorTag::Stripped(message));
}
