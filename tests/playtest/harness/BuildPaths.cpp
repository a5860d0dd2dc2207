/*
 * Hands out two paths that are fixed when this source is compiled.
 */
#include "playtest/harness/BuildPaths.h"

namespace BuildPaths {

const char* BakedContent() {
    return BAKED_CONTENT_DIR;
}

const char* BakeProgram() {
    return BAKE_PROGRAM;
}

}  // namespace BuildPaths
