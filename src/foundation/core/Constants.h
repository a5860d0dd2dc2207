#pragma once

#include "engine/core/Names.h"

struct Constants {
    /// The islands in the order of play. `ToString` gives the name of an island's scene.
    enum class DinosaurType {
        Carnotaurus,
        Microraptor,
        Compsognathus,
        Elasmosaurus,
        Mussaurus,
        Therizinosaurus,
        Velociraptor,
        Corythosaurus,
        Gallimimus,
        Stegoceras,
    };
    static constexpr int DINOSAUR_COUNT = static_cast<int>(DinosaurType::Stegoceras) + 1;
};
