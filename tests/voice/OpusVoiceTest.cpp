/*
 * Checks the voice codec from encoding to decoding, along with its limits, its error messages and
 * its log helpers. A clip is a row of packets, each led by a two-byte length with the low byte
 * first, and each packet decodes to 960 samples at 48 kHz. The round trips are judged by the voice
 * scorer, because a lossy codec does not give the same samples back. Broken clips are written by
 * hand, byte by byte.
 */
#include <gmock/gmock.h>

#include "voice/OpusVoice.h"
#include "voice/Resample.h"
#include "voice/Tones.h"
#include "voice/VoiceScorer.h"

namespace gabblo {
namespace {

using namespace testing;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t Empty20Ms = 0x08, Empty10Ms = 0x00;

Bytes EmptyFrames(int count) {
    Bytes bytes;
    // Length 1 as two bytes, then a packet of that one byte.
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), {1, 0, Empty20Ms});
    return bytes;
}

TEST(OpusVoice, PadsToWholeFramesAt48Kilohertz) {
    // A started frame is filled up: 1000 samples need two frames of 960, and 384000 are exactly
    // 400. One sample at 8 kHz becomes six at 48 kHz and still takes a whole frame.
    const struct {
        int samples, rate, frames;
    } cases[] = {{48000, 48000, 50}, {1000, 48000, 2}, {16000, 16000, 50}, {384000, 48000, 400}, {1, 8000, 1}};
    for (const auto& [samples, rate, frames] : cases) {
        EXPECT_EQ(OpusVoice::Decode(OpusVoice::Encode(std::vector<float>(samples), rate)).size(), frames * 960);
    }
    EXPECT_THAT(OpusVoice::Encode({}, 48000), IsEmpty());
    // One sample at 96 kHz is half a sample at 48 kHz, which leaves nothing to encode.
    EXPECT_THAT(OpusVoice::Encode(std::vector{0.5f}, 96000), IsEmpty());
}

TEST(OpusVoice, KeepsAPerfectTakeNearlyPerfect) {
    const AudioClip sample = Tones({{0.3}, {0.6, 150, 0.2, 30}, {0.3}, {0.8, 200, 0.2, 24}, {0.2}});
    const AudioClip decoded{.frequency = OpusVoice::SampleRate,
                            .samples = OpusVoice::Decode(OpusVoice::Encode(sample.samples, sample.frequency))};
    EXPECT_GE(VoiceScorer::Score(sample, ToMono(decoded, sample.frequency)).total, 96);
}

TEST(OpusVoice, DecodesStraightToTheSamplesRateWithTheSameScore) {
    const AudioClip sample = Tones({{0.3}, {0.6, 150, 0.2, 30}, {0.3}, {0.8, 200, 0.2, 24}, {0.2}});
    const Bytes clip = OpusVoice::Encode(sample.samples, sample.frequency);
    const AudioClip viaFullRate =
        ToMono({.frequency = OpusVoice::SampleRate, .samples = OpusVoice::Decode(clip)}, sample.frequency);
    const AudioClip direct{.frequency = sample.frequency, .samples = OpusVoice::DecodeAt(clip, sample.frequency)};
    EXPECT_EQ(direct.samples.size(), viaFullRate.samples.size());
    EXPECT_EQ(VoiceScorer::Score(sample, direct).total, VoiceScorer::Score(sample, viaFullRate).total);
    // The sizes follow the ratio of the rates: 16000 is a third of 48000, and 96000 is twice as
    // much.
    EXPECT_EQ(OpusVoice::DecodeAt(clip, 16000).size(), OpusVoice::Decode(clip).size() / 3);
    EXPECT_EQ(OpusVoice::DecodeAt(clip, 96000).size(), OpusVoice::Decode(clip).size() * 2);
    // The header promises one byte and none follows.
    EXPECT_THAT([&] { OpusVoice::DecodeAt(Bytes{1, 0}, 22050); }, Throws<std::runtime_error>());
}

TEST(OpusVoice, RefusesToEncodeWhatCannotBeSent) {
    EXPECT_THAT([] { OpusVoice::Encode({}, 0); },
                ThrowsMessage<std::invalid_argument>(StrEq("Dữ liệu giọng hoặc tần số mẫu không hợp lệ.")));
    // One sample more than 400 * 960 = 384000 starts frame 401.
    EXPECT_THAT([] { OpusVoice::Encode(std::vector<float>(384001), 48000); },
                ThrowsMessage<std::runtime_error>(StrEq("Giọng vượt quá 400 khung Opus.")));
    // Values that are not finite or lie outside -1 to 1 must not make the encoder throw.
    EXPECT_NO_THROW(OpusVoice::Encode(std::vector{NAN, INFINITY, -7.0f}, 22050));
}

TEST(OpusVoice, RejectsBrokenClips) {
    // 1276 is 0x04fc, stored as fc 04. All the promised bytes are present, so the packet can be
    // refused only for its length.
    Bytes overlong(2 + 1276);
    overlong[0] = 1276 & 0xff;
    overlong[1] = 1276 >> 8;
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "Dữ liệu giọng Opus rỗng hoặc vượt giới hạn."},
        {Bytes(32769), "Dữ liệu giọng Opus rỗng hoặc vượt giới hạn."},
        {{1, 0, Empty20Ms, 1}, "Header gói Opus bị cụt."},
        {{0, 0}, "Độ dài gói Opus không hợp lệ."},
        {overlong, "Độ dài gói Opus không hợp lệ."},
        {{1, 0, 0xff, 2, 0, Empty20Ms}, "Độ dài gói Opus không hợp lệ."},  // before the bad first packet is tried
        {EmptyFrames(401), "Giọng vượt quá 400 khung Opus."},
        {{1, 0, Empty10Ms}, "Gói Opus không đủ 960 mẫu của khung 20 ms."},
        {{1, 0, 0xff}, "Không giải mã được gói Opus."},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { OpusVoice::Decode(broken.first); }, ThrowsMessage<std::runtime_error>(StrEq(broken.second)));
    }
}

TEST(OpusVoice, DescribesClipsForTheLog) {
    // The expected value is the 32-bit FNV-1a hash of the letter a.
    EXPECT_EQ(OpusVoice::DbgHash(Bytes{'a'}), "e40c292c");
    EXPECT_EQ(OpusVoice::DbgHead(Bytes{0x0a, 0xff, 0x01}, 2), "0aff");
    EXPECT_EQ(OpusVoice::DbgHead(Bytes{0x0a}, 16), "0a");
    // The scan is for the log and does not apply the limit of 400 frames that Decode enforces.
    EXPECT_EQ(OpusVoice::DbgScanFrames(EmptyFrames(401)), "frames=401 ok");
    // Frame 0 takes three bytes, so the lone byte left over is reported at offset 3.
    EXPECT_EQ(OpusVoice::DbgScanFrames(Bytes{1, 0, 8, 1}), "lỗi ở khung 1 offset 3 len=2 còn 1 B");
    EXPECT_EQ(OpusVoice::DbgScanFrames(Bytes{40, 0, 8}), "lỗi ở khung 0 offset 0 len=40 còn 1 B");

    std::vector<float> samples(4800);
    EXPECT_EQ(OpusVoice::DbgLevel(samples), "peak=-160.0dBFS rms=-160.0dBFS silenceTail=0.100s");
    std::fill_n(samples.begin(), 1200, -0.1f);
    // A quarter of the samples at 0.1 gives an RMS of 0.1 * sqrt(1/4) = 0.05, or -26 dB. The 3600
    // zeros at the end last 3600 / 48000 = 0.075 s.
    EXPECT_EQ(OpusVoice::DbgLevel(samples), "peak=-20.0dBFS rms=-26.0dBFS silenceTail=0.075s");
}

}  // namespace
}  // namespace gabblo
