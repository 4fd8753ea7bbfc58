/*
 * Remembers the first value read for each parameter name and which names have been overridden
 * since, so that the overrides can be cleared again. The state is shared by all callers. ClearAll
 * keeps the remembered base values, while ResetStatics forgets everything without touching a
 * mixer.
 */
#include "match/bots/BotVoiceMixerRuntime.h"

#include <map>
#include <set>

#include "base/Log.h"
#include "engine/audio/AudioMixer.h"

namespace gabblo::BotVoiceMixerRuntime {
namespace {

std::map<std::string, float> baseValues;
std::set<std::string> overridden;
std::set<std::string> warnedParams;
std::weak_ptr<AudioMixer> activeMixer;

void WarnMissing(const std::string& name) {
    if (!warnedParams.insert(name).second) return;
    Log::Warning(
        "BotVoiceMixerRuntime: chưa expose parameter \"{}\" trong BotVoice.mixer. "
        "Chạy menu Vocto/Audio/Add Voice Jitter Params rồi thử lại.",
        name);
}

}  // namespace

std::optional<float> TryGetBase(const AudioMixer& mixer, const std::string& name) {
    if (const auto known = baseValues.find(name); known != baseValues.end()) return known->second;

    const std::optional<float> value = mixer.GetFloat(name);
    if (value) {
        // Only a successful read is cached, so a missing parameter is asked for again on the next
        // call.
        baseValues[name] = *value;
    } else {
        WarnMissing(name);
    }
    return value;
}

void Apply(AudioMixer& mixer, const std::string& name, float value) {
    if (!mixer.SetFloat(name, value)) return WarnMissing(name);
    // Held weakly, so this bookkeeping does not keep a mixer alive. ClearAll then only empties the
    // set.
    activeMixer = mixer.weak_from_this();
    overridden.insert(name);
}

void ClearAll() {
    if (const auto mixer = activeMixer.lock()) {
        for (const std::string& name : overridden) mixer->ClearFloat(name);
    }
    overridden.clear();
}

void ResetStatics() {
    baseValues.clear();
    overridden.clear();
    warnedParams.clear();
    activeMixer.reset();
}

}  // namespace gabblo::BotVoiceMixerRuntime
