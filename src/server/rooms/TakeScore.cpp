#include "server/rooms/TakeScore.h"

#include <stdexcept>

#include "voice/OpusVoice.h"
#include "voice/VoiceScorer.h"

namespace gabblo {

std::optional<TakeScore> ScoreTake(const AudioClip& sample, std::span<const std::uint8_t> clip) {
    // The scorer's timbre bands only line up between clips of one rate.
    AudioClip take{.frequency = sample.frequency};
    try {
        take.samples = OpusVoice::DecodeAt(clip, sample.frequency);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return TakeScore{VoiceScorer::ScoreTake(sample, take).total, take.Length()};
}

}  // namespace gabblo
