/*
 * Brings clips to one channel and to another sample rate, with libsamplerate doing the conversion.
 * `ToMono` chains the two steps, mixing first so that the converter has a single channel to work
 * on.
 */
#include "voice/Resample.h"

#include <cstdint>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>
#include <samplerate.h>

namespace gabblo {

std::vector<float> MixToMono(const AudioClip& clip) {
    if (clip.channels <= 1) return clip.samples;

    std::vector<float> mono(clip.Frames());
    auto frame = clip.samples.begin();
    for (float& value : mono) {
        value = std::accumulate(frame, frame + clip.channels, 0.0f) / static_cast<float>(clip.channels);
        frame += clip.channels;
    }
    return mono;
}

std::vector<float> Resample(std::span<const float> mono, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0 || !src_is_valid_ratio(static_cast<double>(toRate) / fromRate)) {
        throw std::invalid_argument(fmt::format("cannot resample from {} Hz to {} Hz", fromRate, toRate));
    }
    // Rates are checked before this shortcut, so a refused rate raises even for an empty clip.
    if (fromRate == toRate || mono.empty()) return {mono.begin(), mono.end()};

    // The length is rounded down: 1000 samples from 48000 to 44100 Hz give 918. The product is
    // taken in 64 bits, since a minute at 48000 Hz times 44100 is beyond 32.
    std::vector<float> result(std::uint64_t{mono.size()} * toRate / fromRate);
    SRC_DATA job{.data_in = mono.data(),
                 .data_out = result.data(),
                 .input_frames = std::ssize(mono),
                 .output_frames = std::ssize(result),
                 .src_ratio = static_cast<double>(toRate) / fromRate};
    // The fastest sinc keeps 80% of the band at 97 dB, which is more than a voice needs.
    if (const int error = src_simple(&job, SRC_SINC_FASTEST, 1)) throw std::runtime_error(src_strerror(error));
    return result;
}

AudioClip ToMono(const AudioClip& clip, int rate) {
    return {.name = clip.name, .frequency = rate, .samples = Resample(MixToMono(clip), clip.frequency, rate)};
}

}  // namespace gabblo
