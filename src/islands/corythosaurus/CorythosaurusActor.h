#pragma once

#include "foundation/actors/SpineCharacter.h"

/// An actor of the Corythosaurus island, whose animation "1" is the one it comes back to.
class CorythosaurusActor : public Tovan::Game::SpineCharacter {
public:
    /// Without `addIdle` loops `aniName`; with it plays `aniName` once and then loops "1".
    void PlayAni(std::string_view aniName, bool addIdle) {
        Tovan::Game::SpineCharacter::PlayAni(aniName, addIdle, IDLE);
    }

    static constexpr std::string_view IDLE = "1";

    RECORD(CorythosaurusActor)
};
