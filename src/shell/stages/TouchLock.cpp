/*
 * Blocks or admits touches by switching its own object's activity.
 */
#include "shell/stages/TouchLock.h"

void TouchLock::Lock() {
    object->SetActive(true);
}

void TouchLock::Unlock() {
    object->SetActive(false);
}
