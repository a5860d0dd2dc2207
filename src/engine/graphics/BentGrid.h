#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Vertex.h"

/// Triangles for a regular grid that has been bent, given row by row with `rowLength` vertices to a row. They pass
/// over as many grid lines as they can without moving any vertex by more than `tolerance`. A line that one block
/// needs is kept across the whole grid, so that blocks meet along whole edges and no crack opens between them.
std::vector<uint16_t> TriangulateBentGrid(std::span<const Vertex> vertices, int rowLength, float tolerance);
