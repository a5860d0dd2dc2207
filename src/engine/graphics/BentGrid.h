#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Vertex.h"

/// Triangles for a regular grid that has been bent, given row by row with `rowLength` vertices to a row. Blocks of
/// cells are halved until their two triangles put every vertex in them within `tolerance` of where it is, so a bend
/// takes small triangles and the rest of the grid large ones. Where a large block meets smaller ones, the vertices on
/// its edge are moved onto that edge, so that no crack opens along it.
std::vector<uint16_t> TriangulateBentGrid(std::span<Vertex> vertices, int rowLength, float tolerance);
