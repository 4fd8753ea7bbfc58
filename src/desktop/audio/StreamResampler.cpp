/*
 * Runs one libsamplerate converter over successive pieces of a single channel; its state lives as
 * long as the object, so the pieces join without a seam.
 */
#include "desktop/audio/StreamResampler.h"

#include <stdexcept>

#include <samplerate.h>

namespace gabblo {

StreamResampler::StreamResampler(int fromRate, int toRate) : ratio(static_cast<double>(toRate) / fromRate) {
    int error = 0;
    state.reset(src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error));
    if (!state) throw std::runtime_error(src_strerror(error));
}

void StreamResampler::Delete::operator()(SRC_STATE* state) const {
    src_delete(state);
}

std::vector<float> StreamResampler::Convert(std::span<const float> piece) {
    if (piece.empty()) return {};

    // With room to spare, all of the piece is taken in one call.
    constexpr std::size_t spareFrames = 256;
    // From 48000 to 24000 the ratio is 0.5, so 4800 frames get room for 2400 + 256 = 2656.
    std::vector<float> converted(static_cast<std::size_t>(static_cast<double>(piece.size()) * ratio) + spareFrames);
    SRC_DATA data{.data_in = piece.data(),
                  .data_out = converted.data(),
                  .input_frames = std::ssize(piece),
                  .output_frames = std::ssize(converted),
                  .src_ratio = ratio};
    if (const int error = src_process(state.get(), &data)) throw std::runtime_error(src_strerror(error));
    // Cut down to what was really produced. The end of input is never signalled, so the tail stays
    // in the state for the next call.
    converted.resize(data.output_frames_gen);
    return converted;
}

}  // namespace gabblo
