#pragma once

namespace gabblo {

/// Registers every scene, template and designer table with the running engine. Nothing is built until it is asked for.
/// `debug` adds the controls that are meant for developers.
void RegisterContent(bool debug = false);

}  // namespace gabblo
