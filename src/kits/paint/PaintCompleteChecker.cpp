/*
 * The painter is fetched before `Reset`, because the pen getters read it.
 */
#include "kits/paint/PaintCompleteChecker.h"

namespace Tovan {

void PaintCompleteChecker::Start() {
    _painter = GetComponent<RenderTexturePainter>();
    Reset();
}

}  // namespace Tovan
