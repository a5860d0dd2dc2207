/*
 * Keeps one screen size and maps points between screen and window with an affine that is rebuilt
 * on each call, so a resized window needs no notice. Both directions rest on `AreaIn`, which fits
 * the screen into the window and centres it.
 */
#include "engine/graphics/Screen.h"

#include <algorithm>

#include "engine/core/Affine.h"
#include "engine/core/RunState.h"
#include "engine/platform/Window.h"

namespace {

glm::ivec2 screenSize{Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT};
const RunState screenState(screenSize);

Affine ScreenToWindow() {
    const glm::ivec2 windowSize = Window::Current() ? Window::Current()->Size() : screenSize;
    const PixelRect area = Screen::AreaIn(windowSize);
    // The negative height turns y over. A 1280 x 720 screen in a 1280 x 800 window has its area at
    // y 40, so screen y 0 falls on window y 760 and 720 on 40.
    return Affine::From({area.x, windowSize.y - area.y}, 0, Vec2(area.width, -area.height) / Screen::Size());
}

}  // namespace

int Screen::Width() {
    return screenSize.x;
}

int Screen::Height() {
    return screenSize.y;
}

void Screen::SetSize(int width, int height) {
    // Sides of at least 1 keep the divisions by `Size()` from dividing by zero.
    screenSize = glm::max(glm::ivec2(width, height), 1);
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    return ScreenToWindow().Inverse().Point(windowPoint);
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    return ScreenToWindow().Point(screenPoint);
}

PixelRect Screen::AreaIn(glm::ivec2 windowSize) {
    const Vec2 room = Vec2(windowSize) / Size();
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Size() * std::min(room.x, room.y))), 1);
    const glm::ivec2 corner = (windowSize - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}
