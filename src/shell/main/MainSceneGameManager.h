#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Constants.h"

/// The main scene's carousel of dinosaurs.
class MainSceneGameManager : public Component {
public:
    enum class EcharacterName { ottu, siffa };

    // These last across scenes.

    /// The selected island, and later the one being played.
    static Constants::DinosaurType EcurrentDinosaurName;
    /// The number of the selected dinosaur.
    static int beforeIdx;
    /// Where each dinosaur stood when an island was launched; empty when there is nothing to restore.
    static std::vector<Vec2> _savedPosition;
    /// Who narrates the openings.
    static EcharacterName characterName;

    COMPONENT(MainSceneGameManager)
};
