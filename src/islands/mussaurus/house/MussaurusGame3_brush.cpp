/*
 * Turns a bottle index into the brush's numbered skeleton animations and loops them. The index set
 * by SetColor is kept, so the later switches between idle and painting stay on that colour.
 */
#include "islands/mussaurus/house/MussaurusGame3_brush.h"

#include "engine/core/Log.h"

namespace Tovan::Dino::Mussaurus {

void MussaurusGame3_brush::Start() {
    _skelAni->SetAnimation(std::to_string(static_cast<int>(_eColor)), true);
}

void MussaurusGame3_brush::Loop(int number, std::string_view what) {
    const std::string name = std::to_string(number);
    Log::Info("{} :: {}", what, name);
    _skelAni->SetAnimation(name, true);
}

void MussaurusGame3_brush::SetColor(int color) {
    _eColor = static_cast<EMussaurusGame3_brushColor>(color);
    // Two animations per bottle: index 0 idles on "2" and paints on "3", index 2 idles on "6" and
    // paints on "7".
    Loop(2 * color + 2, "set color");
}

void MussaurusGame3_brush::SetIdleAni() {
    Loop(2 * Color() + 2, "set idle");
}

void MussaurusGame3_brush::SetPaintAni() {
    Loop(2 * Color() + 3, "set paint");
}

}  // namespace Tovan::Dino::Mussaurus
