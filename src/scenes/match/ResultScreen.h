#pragma once

namespace gabblo {

void RegisterResultScreen();

}  // namespace gabblo
