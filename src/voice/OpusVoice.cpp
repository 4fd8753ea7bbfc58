/*
 * Turns mono float samples into a clip of Opus packets and back. A clip is a plain run of packets,
 * each behind a two-byte length, and stores neither a rate nor a sample count. Encode brings the
 * take to the codec's rate, cuts it into frames and packs them in order; decoding splits and
 * checks the whole clip before the first packet reaches the codec. The Dbg functions describe
 * bytes or samples as text, and report a broken clip instead of throwing.
 */
#include "voice/OpusVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <opus.h>

#include "base/Numbers.h"
#include "voice/PlaybackLoudness.h"
#include "voice/Resample.h"

namespace gabblo::OpusVoice {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Frame = std::array<opus_int16, FrameSamples>;
using Encoder = std::unique_ptr<OpusEncoder, decltype(&opus_encoder_destroy)>;
using Decoder = std::unique_ptr<OpusDecoder, decltype(&opus_decoder_destroy)>;

constexpr int BitRate = 24000;
constexpr std::size_t HeaderBytes = 2;
constexpr const char* TooManyFrames = "Giọng vượt quá 400 khung Opus.";

Encoder MakeEncoder() {
    Encoder encoder(opus_encoder_create(SampleRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy);
    if (!encoder) throw std::bad_alloc();
    opus_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(BitRate));
    return encoder;
}

// The rate has to be one that Opus supports, such as those DecodeAt lists; for another it gives
// null, which ends here as bad_alloc.
Decoder MakeDecoder(int rate) {
    Decoder decoder(opus_decoder_create(rate, 1, nullptr), opus_decoder_destroy);
    if (!decoder) throw std::bad_alloc();
    return decoder;
}

// Sample `index` of the take as it would be at the codec's rate.
float Interpolate(std::span<const float> samples, int rate, int index) {
    if (rate == SampleRate) return samples[index];
    // Worked out in double because rate * index can exceed an int. At 44100 Hz, index 1 falls at
    // 0.91875, so the result is about 8% of sample 0 and 92% of sample 1.
    const double position = static_cast<double>(rate) * index / SampleRate;
    const auto before = static_cast<std::size_t>(position);
    // Encode rounds its count down, so `before` stays inside the take, but its successor may not;
    // the last sample is then mixed with itself.
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    return samples[before] + static_cast<float>(position - std::floor(position)) * (samples[after] - samples[before]);
}

void AppendPacket(OpusEncoder& encoder, const Frame& frame, std::vector<std::uint8_t>& clip) {
    std::array<std::uint8_t, MaxPacketBytes> packet;
    const int length = opus_encode(&encoder, frame.data(), FrameSamples, packet.data(), packet.size());
    // Opus reports errors as negative lengths, so that test comes first and keeps them out of the
    // unsigned sum. The header counts towards the clip's limit.
    if (length < 1 || clip.size() + HeaderBytes + length > MaxClipBytes) {
        throw std::runtime_error("Giọng Opus vượt giới hạn kích thước gói hoặc clip.");
    }
    clip.push_back(length & 0xff);
    clip.push_back(length >> 8);
    clip.insert(clip.end(), packet.begin(), packet.begin() + length);
}

std::size_t PacketLength(Bytes header) {
    // Low byte first, as AppendPacket writes it: 2c 01 reads as 300. The caller must have checked
    // that both bytes are there.
    return header[0] | header[1] << 8;
}

std::vector<Bytes> SplitPackets(Bytes clip) {
    std::vector<Bytes> packets;
    while (!clip.empty()) {
        if (clip.size() < HeaderBytes) throw std::runtime_error("Header gói Opus bị cụt.");
        const std::size_t length = PacketLength(clip);
        // The subtraction cannot wrap, since the header's size was checked just above.
        if (length == 0 || length > MaxPacketBytes || length > clip.size() - HeaderBytes) {
            throw std::runtime_error("Độ dài gói Opus không hợp lệ.");
        }
        // Tested before adding, so a clip of exactly MaxFrames packets still passes.
        if (packets.size() == MaxFrames) throw std::runtime_error(TooManyFrames);
        // A view into the caller's bytes, not a copy, so those must outlive the list.
        packets.push_back(clip.subspan(HeaderBytes, length));
        clip = clip.subspan(HeaderBytes + length);
    }
    return packets;
}

[[noreturn]] void RejectPacket(int opusError) {
    try {
        // Thrown and caught at once because throw_with_nested attaches the exception being
        // handled. The caller gets the general message with the codec's own text inside it.
        throw std::runtime_error(opus_strerror(opusError));
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Không giải mã được gói Opus."));
    }
}

/// `samples` of the frame hold the packet at the decoder's rate.
Frame DecodePacket(OpusDecoder& decoder, Bytes packet, int samples) {
    // Not zeroed: at a lower rate only the first `samples` values are written, and the caller
    // reads no further.
    Frame frame;
    const int count =
        opus_decode(&decoder, packet.data(), static_cast<opus_int32>(packet.size()), frame.data(), samples, 0);
    if (count < 0) RejectPacket(count);
    // The text counts the frame at the codec's own 48 kHz, whatever rate it is decoded at.
    if (count != samples) throw std::runtime_error("Gói Opus không đủ 960 mẫu của khung 20 ms.");
    return frame;
}

std::vector<float> DecodeAtCodecRate(Bytes clip, int rate) {
    if (clip.empty() || clip.size() > MaxClipBytes) {
        throw std::runtime_error("Dữ liệu giọng Opus rỗng hoặc vượt giới hạn.");
    }
    const std::vector<Bytes> packets = SplitPackets(clip);

    const Decoder decoder = MakeDecoder(rate);
    // The length of one frame at this rate. For 16000 it is 960 / (48000 / 16000) = 320, which
    // relies on the rate dividing SampleRate evenly.
    const int frameSamples = FrameSamples / (SampleRate / rate);
    std::vector<float> samples;
    samples.reserve(packets.size() * frameSamples);
    for (const Bytes packet : packets) {
        const Frame frame = DecodePacket(*decoder, packet, frameSamples);
        // Maps -32768 to exactly -1, while the highest value, 32767, stays just below 1.
        for (int i = 0; i < frameSamples; ++i) samples.push_back(static_cast<float>(frame[i]) / 32768);
    }
    return samples;
}

}  // namespace

std::vector<std::uint8_t> Encode(std::span<const float> samples, int sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("Dữ liệu giọng hoặc tần số mẫu không hợp lệ.");
    const double wholeSamples = std::floor(static_cast<double>(samples.size()) * SampleRate / sampleRate);
    // Compared while still a double, so an overlong take is refused before the cast could
    // overflow. One second at 44100 Hz gives 48000 samples, or 50 frames.
    if (wholeSamples > MaxFrames * FrameSamples) throw std::runtime_error(TooManyFrames);
    const int count = static_cast<int>(wholeSamples);

    const Encoder encoder = MakeEncoder();
    std::vector<std::uint8_t> clip;
    for (int start = 0; start < count; start += FrameSamples) {
        // Zeros pad the last frame. A count of 1000 makes two frames, the second with 40 samples
        // and 920 zeros, and decodes to 1920 samples. An empty take makes no frame, and Decode
        // refuses the empty clip.
        Frame frame{};
        for (int i = 0; i < std::min(FrameSamples, count - start); ++i) {
            // Clamped before scaling, since a louder value would not fit in 16 bits.
            const float value = std::clamp(Interpolate(samples, sampleRate, start + i), -1.0f, 1.0f);
            frame[i] = static_cast<opus_int16>(RoundToInt(value * 32767));
        }
        AppendPacket(*encoder, frame, clip);
    }
    return clip;
}

std::vector<float> Decode(Bytes clip) {
    return DecodeAtCodecRate(clip, SampleRate);
}

std::vector<float> DecodeAt(Bytes clip, int rate) {
    // The codec's own rates divide its highest one; its decoder band-limits as it goes.
    constexpr std::array codecRates{8000, 12000, 16000, 24000, SampleRate};
    // Picks the lowest codec rate that is not below the wanted one, so that resampling does not
    // have to invent lost detail: 11025 is decoded at 12000 and 44100 at 48000. Above the highest
    // rate, the clip is decoded at 48000 and resampled upwards.
    const auto codecRate = std::find_if(codecRates.begin(), codecRates.end(), [&](int each) { return each >= rate; });
    const int from = codecRate == codecRates.end() ? SampleRate : *codecRate;
    return Resample(DecodeAtCodecRate(clip, from), from, rate);
}

std::string DbgHash(Bytes bytes) {
    std::uint32_t hash = 2166136261;
    // Depends on the order of the bytes, and relies on unsigned arithmetic wrapping at 32 bits.
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619;
    return fmt::format("{:08x}", hash);
}

std::string DbgScanFrames(Bytes clip) {
    int frames = 0;
    // The count rises only after a whole packet, so an error names the broken frame from 0 and the
    // offset of its header. Packet size and frame count are not held to the limits of
    // SplitPackets, so "ok" means just that the lengths add up.
    for (std::size_t offset = 0; offset < clip.size(); ++frames) {
        const auto broken = [&](std::size_t wanted, std::size_t left) {
            return fmt::format("lỗi ở khung {} offset {} len={} còn {} B", frames, offset, wanted, left);
        };
        const Bytes rest = clip.subspan(offset);
        if (rest.size() < HeaderBytes) return broken(HeaderBytes, rest.size());
        const std::size_t length = PacketLength(rest);
        if (length == 0 || length > rest.size() - HeaderBytes) return broken(length, rest.size() - HeaderBytes);
        offset += HeaderBytes + length;
    }
    return fmt::format("frames={} ok", frames);
}

std::string DbgHead(Bytes bytes, std::size_t count) {
    // The count is cut to the size because first() must not be asked for more bytes than there
    // are.
    return fmt::format("{:02x}", fmt::join(bytes.first(std::min(count, bytes.size())), ""));
}

std::string DbgLevel(std::span<const float> samples) {
    // Zero has no finite level in decibels, so silence is given as -160.
    const auto db = [](float amplitude) { return amplitude > 0 ? AmplitudeToDb(amplitude) : -160.0f; };
    float peak = 0;
    std::size_t silentTail = 0;
    for (const float value : samples) {
        peak = std::max(peak, std::abs(value));
        // A louder sample resets the run, so only the quiet stretch at the very end counts. The
        // samples are taken to be at the codec's rate: 4800 quiet ones read as 0.100s.
        silentTail = std::abs(value) < 1e-4f ? silentTail + 1 : 0;
    }
    return fmt::format("peak={:.1f}dBFS rms={:.1f}dBFS silenceTail={:.3f}s", db(peak), db(Rms(samples)),
                       static_cast<double>(silentTail) / SampleRate);
}

}  // namespace gabblo::OpusVoice
