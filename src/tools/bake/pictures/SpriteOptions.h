#pragma once

#include <array>
#include <optional>
#include <string>

#include <pugixml.hpp>

/// A rectangle in an SVG's coordinates, y down.
struct Area {
    double x = 0, y = 0, width = 0, height = 0;

    /// Reads "x y width height"; throws if `text` is anything else.
    static Area Parse(const std::string& text);
};

/// What the `data-` attributes of a top-level group, or else of its `<svg>`, ask for.
struct SpriteOptions {
    std::string id;
    /// The group's file and line.
    std::string place;
    std::optional<Area> frame;
    /// In the SVG's coordinates.
    std::optional<std::array<double, 2>> pivot;
    /// Where the pivot lies when no point is given, as fractions of the frame.
    std::array<double, 2> anchor{0.5, 0.5};
    /// Left, top, right, bottom.
    std::optional<std::array<double, 4>> border;
    /// Pixels to the unit. The default is sharp on a 1080p screen.
    double density = 1.5;
    bool isReadable = false;

    /// Takes over the attributes of `element`; throws on one that is unknown or malformed.
    void Read(pugi::xml_node element, const Area& viewBox);
};
