/*
 * Reads sprite options from `data-` attributes and checks them. Read overwrites only what an
 * element names, so calling it for the root and then for a group on a copy lets the group inherit
 * the rest. Errors are thrown without a place, which the caller has to add.
 */
#include "tools/bake/pictures/SpriteOptions.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace {

const std::map<std::string, std::array<double, 2>> ANCHORS = {
    {"center", {0.5, 0.5}}, {"top", {0.5, 0}}, {"bottom", {0.5, 1}}, {"left", {0, 0.5}}, {"right", {1, 0.5}}};

// Reads exactly COUNT numbers, parted by spaces or commas. For two, "1,2" passes, while "1" fails
// the stream and "1 2 3" leaves a rest; both give nothing.
template <size_t COUNT>
std::optional<std::array<double, COUNT>> Numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, COUNT> numbers;
    for (double& number : numbers) stream >> number;
    std::string rest;
    if (!stream || stream >> rest) return std::nullopt;
    return numbers;
}

void Expect(bool isMet, const std::string& found, const char* expected) {
    if (!isMet) throw std::runtime_error(fmt::format("expected {}, not \"{}\"", expected, found));
}

std::array<double, 4> ParseBorder(const std::string& text) {
    auto sides = Numbers<4>(text);
    // A single number serves all four sides: "8" becomes 8, 8, 8, 8.
    if (const auto all = Numbers<1>(text)) sides.emplace().fill(all->front());
    Expect(sides && std::ranges::min(*sides) >= 0, text, "a border as \"left top right bottom\" or one number");
    return *sides;
}

}  // namespace

Area Area::Parse(const std::string& text) {
    const auto numbers = Numbers<4>(text);
    Expect(numbers && (*numbers)[2] > 0 && (*numbers)[3] > 0, text, "a viewBox or frame as \"x y width height\"");
    const auto [x, y, width, height] = *numbers;
    return {x, y, width, height};
}

void SpriteOptions::Read(pugi::xml_node element, const Area& viewBox) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name(), value = attribute.value();
        if (name == "data-frame") {
            frame = value == "viewBox" ? viewBox : Area::Parse(value);
        } else if (name == "data-pivot") {
            // A word such as "top" gives no numbers, which also clears a point inherited from the
            // root. That matters because a point takes precedence over the anchor.
            pivot = Numbers<2>(value);
            Expect(pivot || ANCHORS.contains(value), value, "a pivot as \"x y\", center, top, bottom, left or right");
            if (!pivot) anchor = ANCHORS.at(value);
        } else if (name == "data-border") {
            border = ParseBorder(value);
        } else if (name == "data-density") {
            // Text that is no number becomes 0 and so fails the check below.
            density = Numbers<1>(value).value_or(std::array{0.0}).front();
            Expect(density > 0, value, "a density above 0");
        } else if (name == "data-readable") {
            Expect(value == "true" || value == "false", value, "data-readable to be true or false");
            isReadable = value == "true";
        } else {
            // Other attributes belong to SVG itself and pass unread.
            Expect(!name.starts_with("data-"), name,
                   "data-frame, data-pivot, data-border, data-density or data-readable");
        }
    }
    // Done after the loop, so that it wins over `data-density` in whichever order the attributes
    // stand.
    if (isReadable) density = 1;
}
