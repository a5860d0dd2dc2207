/*
 * Hands its own object to Util as the fades' parent.
 */
#include "foundation/util/FadeObjParent.h"

#include "foundation/util/Util.h"

using namespace Tovan;

void FadeObjParent::Awake() {
    Util::instance()->SetFadeParent(object);
}
