#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// A take on the wire: 20 ms Opus packets back to back, each after its length as two bytes, low byte first.
/// Keeps no state, so any thread may call it.
namespace gabblo::OpusVoice {

constexpr int SampleRate = 48000;
constexpr int FrameSamples = 960;
constexpr int MaxFrames = 400;
constexpr std::size_t MaxPacketBytes = 1275;
constexpr std::size_t MaxClipBytes = 32768;

/// Mono samples at any rate; no samples give no bytes. Raises `std::invalid_argument` for a rate of 0 or less and
/// `std::runtime_error` for a take beyond the limits.
std::vector<std::uint8_t> Encode(std::span<const float> samples, int sampleRate);

/// Mono samples at `SampleRate`. Safe on hostile bytes: raises `std::runtime_error`, with the decoder's own error
/// nested in it when there is one.
std::vector<float> Decode(std::span<const std::uint8_t> clip);

/// Mono samples at `rate`, raising as `Decode` does and as `Resample` does for a rate that it refuses. Decoded at the
/// lowest of the codec's rates that is not below `rate` and resampled from there, which costs far less than resampling
/// from `SampleRate`.
std::vector<float> DecodeAt(std::span<const std::uint8_t> clip, int rate);

// Texts for the log.

/// 32-bit FNV-1a, as 8 hexadecimal digits.
std::string DbgHash(std::span<const std::uint8_t> bytes);

/// The number of frames, or where the framing breaks.
std::string DbgScanFrames(std::span<const std::uint8_t> clip);

/// The first `count` bytes in hexadecimal.
std::string DbgHead(std::span<const std::uint8_t> bytes, std::size_t count);

/// Peak, RMS and trailing silence of decoded samples.
std::string DbgLevel(std::span<const float> samples);

}  // namespace gabblo::OpusVoice
