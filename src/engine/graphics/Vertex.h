/*
 * Holds position, texture coordinates and colour for one triangle corner.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};
