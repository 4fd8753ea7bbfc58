/*
 * Compares resampled sines with sines made directly at the target rate, and checks what happens to
 * tones too high for that rate, to tiny inputs and to unusable rates.
 */
#include <gmock/gmock.h>

#include "voice/PlaybackLoudness.h"
#include "voice/Resample.h"
#include "voice/Tones.h"

namespace gabblo {
namespace {

std::vector<float> Sine(double hertz, int rate) {
    return Tones({{0.2, hertz, 0.5, 1}}, rate).samples;
}

// Without the ringing of the abrupt ends.
std::span<const float> Middle(const std::vector<float>& samples) {
    return std::span(samples).subspan(200, samples.size() - 400);
}

TEST(Resample, KeepsLengthLevelAndPhase) {
    for (const int rate : {8000, 22050, 48000}) {
        const std::vector<float> result = Resample(Sine(2000, rate), rate, 22050), wanted = Sine(2000, 22050);
        ASSERT_EQ(result.size(), wanted.size());
        EXPECT_THAT(Middle(result), testing::Pointwise(testing::FloatNear(0.002f), Middle(wanted))) << rate;
    }
}

TEST(Resample, DoesNotFoldTrebleIntoTheVoiceBand) {
    // At 22050 Hz nothing above 11025 Hz can be kept. Without a filter, 20000 Hz would come back
    // as 22050 - 20000 = 2050 Hz, well inside speech.
    const std::vector<float> result = Resample(Sine(20000, 48000), 48000, 22050);
    EXPECT_LT(Rms(Middle(result)), 1e-4);
}

TEST(Resample, CopesWithNextToNothingAndRefusesAbsurdRates) {
    EXPECT_TRUE(Resample({}, 48000, 22050).empty());
    // One sample at 48 kHz is about 0.46 of a sample at 22050 Hz, which rounds to none.
    EXPECT_TRUE(Resample(std::vector{1.0f}, 48000, 22050).empty());
    EXPECT_THROW(Resample(std::vector{1.0f}, 0, 22050), std::invalid_argument);
    EXPECT_THROW(Resample(std::vector{1.0f}, 1, 22050), std::invalid_argument);
}

}  // namespace
}  // namespace gabblo
