#pragma once

namespace gabblo {

/// Registers every scene, template and designer table with the running engine. Nothing is built until it is asked for.
void RegisterContent();

}  // namespace gabblo
