/*
 * Words the error for a followed dead reference, which Guarded catches and passes back here to be
 * logged.
 */
#include "engine/core/Guarded.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Ref.h"

void ThrowDeadReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // "Game1.Hero*" becomes "Game1.Hero".
    name.pop_back();  // the pointer's star
    throw std::runtime_error("followed a dead or empty reference to " + name);
}

void ReportStoppedCallback(const std::exception& reason) {
    Log::Error("{}", reason.what());
}
