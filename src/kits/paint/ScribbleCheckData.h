#pragma once

#include "kits/paint/PainterCheckData.h"

namespace Tovan {

/// The points over which the first painter's progress is counted, as the later painter's.
struct ScribbleCheckData : PainterCheckData {
    RECORD(ScribbleCheckData)
};

}  // namespace Tovan
