#pragma once

#include <string>
#include <vector>

namespace gabblo {

/// The developers' scenes. No scene of the game leads to them.
std::vector<std::string> SampleSceneNames();

/// `debug` is passed on to the native-ad SDK by the samples that initialise it.
void RegisterSamples(bool debug);

}  // namespace gabblo
