#include "foundation/util/FadeObjParent.h"

#include "foundation/util/Util.h"

void FadeObjParent::Awake() {
    Util::instance()->SetFadeParent(object);
}
