#include "scenes/Content.h"

namespace gabblo {

void RegisterContent() {}

}  // namespace gabblo
