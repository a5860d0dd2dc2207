#pragma once

/// How a sprite fills a box of another size.
enum class DrawMode {
    /// All of it is stretched.
    Simple,
    /// Its border keeps its size, and the rest is stretched.
    Sliced,
    /// Its border keeps its size, and the rest is repeated from the bottom left.
    Tiled,
};
