#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioEffects.h"

namespace gabblo {

class AudioMixer;

/// A chain of effects that sources play through.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, const AudioEffects& effects)
        : mixer(mixer), name(std::move(name)), effects(effects) {}

    AudioMixer& Mixer() const { return mixer; }
    const std::string& Name() const { return name; }
    const AudioEffects& Effects() const { return effects; }

    /// Lets the mixer change one of the effects' values under `parameterName`.
    void Expose(const std::string& parameterName, float AudioEffects::*value);

private:
    AudioMixer& mixer;
    std::string name;
    AudioEffects effects;
};

/// Groups, and the names of their exposed parameters. Make it with `std::make_shared`. Main thread only.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    /// The group keeps its mixer alive.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const AudioEffects& effects = {});

    // Each of these gives none, or false, for a name that is not exposed.

    std::optional<float> GetFloat(const std::string& name) const;
    bool SetFloat(const std::string& name, float value);

    /// Returns it to the value that the group was made with.
    bool ClearFloat(const std::string& name);

private:
    friend class AudioMixerGroup;

    struct Parameter {
        float& value;
        float ownValue;
    };

    std::list<AudioMixerGroup> groups;
    std::map<std::string, Parameter> parameters;
};

}  // namespace gabblo
