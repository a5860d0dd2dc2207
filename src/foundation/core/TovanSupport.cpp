#include "engine/scene/Component.h"

namespace TovanQel {

/// Marks an object and does nothing.
class TovanSupport : public Component {
    COMPONENT(TovanSupport)
};

}  // namespace TovanQel
