#pragma once

#include "engine/storage/Json.h"

namespace Tovan::Module::Server {

/// The reply to a report.
struct LogResponse {
    bool Read(const Json& json) { return json.IsObject() && json.Read("data", data); }

    std::string data;
};

}  // namespace Tovan::Module::Server
