#pragma once

/// Where this build tree keeps what the tests use. Only one source knows the paths, so that every other test source
/// compiles to the same object in any checkout and the compiler cache serves them all.
namespace BuildPaths {

/// The baked content, `build/content`.
const char* BakedContent();
/// The program that bakes content.
const char* BakeProgram();

}  // namespace BuildPaths
