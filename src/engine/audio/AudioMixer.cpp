/*
 * Lets game code change a group's effects by name: each exposed name maps to a reference into a
 * group, and a source reads its group's effects again whenever it advances.
 */
#include "engine/audio/AudioMixer.h"

namespace gabblo {

void AudioMixerGroup::Expose(const std::string& parameterName, float AudioEffects::*value) {
    // The value at this moment is what ClearFloat restores. A name that is already exposed keeps
    // its first target.
    mixer.parameters.emplace(parameterName, AudioMixer::Parameter{effects.*value, effects.*value});
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const AudioEffects& effects) {
    // The pointer shares the mixer's count, and a list never moves its groups, so the references
    // in `parameters` stay valid.
    return {shared_from_this(), &groups.emplace_back(*this, std::move(name), effects)};
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::nullopt : std::optional(found->second.value);
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) return false;
    found->second.value = value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    const auto found = parameters.find(name);
    return found != parameters.end() && SetFloat(name, found->second.ownValue);
}

}  // namespace gabblo
