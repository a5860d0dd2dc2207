/*
 * Registers the handler under its own object, by which OnDisable removes it.
 */
#include "shell/startup/BackKey.h"

#include "foundation/util/Util.h"

using namespace Tovan;

void BackKey::OnEnable() {
    Util::instance()->AddBackKeyFunction(object, {this, [this] { action(); }});
}

void BackKey::OnDisable() {
    Util::instance()->RemoveBackKey(object);
}
