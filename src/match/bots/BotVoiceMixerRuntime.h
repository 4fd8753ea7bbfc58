#pragma once

#include <optional>
#include <string>

namespace gabblo {

class AudioMixer;

/// Keeps track of what the bots have changed on their mixer, for the whole process. Main thread only. A parameter
/// that the mixer does not expose is warned about once.
namespace BotVoiceMixerRuntime {

/// The parameter's own value, as it was first read under that name.
std::optional<float> TryGetBase(const AudioMixer& mixer, const std::string& name);

void Apply(AudioMixer& mixer, const std::string& name, float value);

/// Undoes every `Apply`.
void ClearAll();

/// Start-up hook of the registration phase.
void ResetStatics();

}  // namespace BotVoiceMixerRuntime
}  // namespace gabblo
