// Compiling the header is what lets content name these components.
#include "foundation/widgets/Markers.h"
