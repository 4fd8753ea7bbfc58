#include "server/rooms/TakeScore.h"

#include <stdexcept>

#include "voice/OpusVoice.h"
#include "voice/Resample.h"
#include "voice/VoiceScorer.h"

namespace gabblo {

std::optional<TakeScore> ScoreTake(const AudioClip& sample, std::span<const std::uint8_t> clip) {
    AudioClip take{.frequency = OpusVoice::SampleRate};
    try {
        take.samples = OpusVoice::Decode(clip);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    // The scorer's timbre bands only line up between clips of one rate.
    return TakeScore{VoiceScorer::Score(sample, ToMono(take, sample.frequency)).total, take.Length()};
}

}  // namespace gabblo
