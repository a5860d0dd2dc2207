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

    /// The package-info request of the title screen. Its server is a setting; this path follows it.
    struct RPC_MODULE {
        static constexpr char INIT_MAIN_INFO[] = "/ostrel_app/phpApp/init_packageApp_info.php";
    };
    /// The form fields of that request.
    struct RPC_PARAM {
        static constexpr char PACKAGE[] = "package";
        static constexpr char OS[] = "os";
    };
};
