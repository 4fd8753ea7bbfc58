#include "scenes/Content.h"

#include "scenes/common/Overlays.h"

namespace gabblo {

void RegisterContent() {
    RegisterOverlays();
}

}  // namespace gabblo
