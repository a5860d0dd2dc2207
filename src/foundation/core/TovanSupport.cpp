#include "engine/scene/Component.h"

/// Marks an object and does nothing.
class TovanSupport : public Component {
    COMPONENT(TovanSupport)
};
