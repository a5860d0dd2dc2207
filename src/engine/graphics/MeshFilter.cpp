/*
 * Turns a profile from content into a mesh on waking, unless code gave one first.
 */
#include "engine/graphics/MeshFilter.h"

std::string MeshFilter::CheckFields() const {
    if (lathe.empty()) return "";
    return lathe.size() >= 2 && segments >= 3 ? "" : "a lathe needs two points of its profile and three segments";
}

void MeshFilter::Awake() {
    if (!mesh && !lathe.empty()) mesh = std::make_shared<Mesh>(Mesh::Lathe(lathe, segments));
}
