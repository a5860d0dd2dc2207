/*
 * Loops one of two numbered animations; a doubled time scale stays until something sets it again.
 */
#include "foundation/testing/Test.h"

void Test::T1() {
    skeleton->SetAnimation("1", true);
}

void Test::T2() {
    skeleton->SetAnimation("2", true);
}

void Test::T3() {
    T1();
    skeleton->timeScale = 2;
}

void Test::T4() {
    T2();
    skeleton->timeScale = 2;
}
