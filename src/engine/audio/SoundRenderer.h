#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/ClipReader.h"
#include "engine/audio/EffectChain.h"
#include "engine/audio/Sound.h"

namespace gabblo {

/// Turns the game's latest list of sounds into samples. It runs at the speaker's pace, so a slow frame is not heard,
/// and costs nothing while nobody asks for samples.
class SoundRenderer {
public:
    /// Main thread. A sound that is no longer listed fades out.
    void Publish(std::vector<Sound> sounds);

    /// The speaker's thread.
    void Render(std::span<float> block);

private:
    struct Bus {
        EffectChain chain;
        AudioEffects effects;
        std::vector<float> input;
        std::size_t idleFrames = 0;
    };

    void AdoptPublished();
    std::span<float> BusInput(const Sound& sound, std::size_t frames);
    void MixBuses(std::span<float> block);
    void Limit(std::span<float> block);

    std::mutex mutex;
    std::optional<std::vector<Sound>> published;  // under `mutex`; all the rest belongs to the speaker's thread

    std::vector<ClipReader> readers;
    std::map<Sound::GroupId, Bus> buses;
    float peak = 0;
    float limiterGain = 1;
};

}  // namespace gabblo
