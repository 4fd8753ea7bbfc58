/*
 * Checks how a quiet take is made louder for playback: Measure finds the gain, and
 * BuildPlaybackClip applies it to a copy or returns the very clip it was given.
 */
#include <gmock/gmock.h>

#include "voice/PlaybackLoudness.h"

namespace gabblo {
namespace {

using namespace testing;

std::vector<float> Blocks(std::initializer_list<float> levels) {
    std::vector<float> samples;
    for (const float level : levels) samples.insert(samples.end(), 512, level);
    return samples;
}

TEST(PlaybackLoudness, LiftsTheVoicedPartTowardsTheTarget) {
    // Voiced levels of 0.04 and 0.06 count as 0.05. Without the default volume of 1.2 the gain is
    // 3.0214 / 1.2 = 2.518, which lifts 0.05 to about 0.126. A level of 0.01 would need about 15
    // and stops at 12.
    const std::pair<std::vector<float>, float> cases[] = {
        {Blocks({0.04f, 0.06f, 0.005f, 0}), 3.0214f},  // the pauses do not count
        {Blocks({0.5f}), 1.2f},                        // never lowered
        {Blocks({0.01f}), 12},
        {{0.05f, -0.05f}, 3.0214f},
    };
    for (const auto& [samples, gain] : cases) EXPECT_NEAR(PlaybackLoudness().Measure(samples).value().gain, gain, 1e-3);
}

TEST(PlaybackLoudness, CopiesTheTakeAndBendsItsPeaks) {
    // The gain is 1.2 here, so 0.5 and 0.75 become 0.6 and 0.9. Plain scaling would take -0.8 to
    // -0.96 and 1 to 1.2; the bend keeps both inside the range.
    const auto take = std::make_shared<const AudioClip>(AudioClip{"take", 2, 8000, {0.5f, -0.8f, 0.75f, 1}});
    EXPECT_THAT(*PlaybackLoudness().BuildPlaybackClip(take),
                FieldsAre("take_Playback", 2, 8000, Pointwise(FloatNear(1e-4f), {0.6f, -0.9537f, 0.9f, 0.9995f})));
}

TEST(PlaybackLoudness, PlaysTheTakeItselfWhenThereIsNothingToGain) {
    for (const std::vector<float>& samples : {Blocks({}), Blocks({0, 0.00009f})}) {
        const auto silent = std::make_shared<const AudioClip>(AudioClip{.samples = samples});
        EXPECT_EQ(PlaybackLoudness().BuildPlaybackClip(silent), silent);
    }
    const auto loud = std::make_shared<const AudioClip>(AudioClip{.samples = Blocks({0.5f})});
    // With the volume at 1 the gain is 1 too, so no copy is made.
    EXPECT_EQ(PlaybackLoudness{.volume = 1}.BuildPlaybackClip(loud), loud);
}

}  // namespace
}  // namespace gabblo
