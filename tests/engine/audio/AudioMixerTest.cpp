/*
 * Plays pure tones through mixer groups and measures what the host hears, so an effect is judged
 * by level or frequency in the output. Through adds a fresh group with the given effects, points
 * the shared source at it and records; GainAt turns that recording into a ratio of output to
 * input. Groups pile up in the one mixer during a test, but the source feeds just the latest.
 */
#include <gtest/gtest.h>

#include "base/Levels.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "host/TestHost.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

class AudioMixerTest : public testing::Test {
protected:
    /// A second from the middle of a tone of amplitude 0.2.
    std::vector<float> Through(const AudioEffects& effects, double hertz) {
        source.output = mixer->AddGroup("Group", effects);
        source.clip = Sine(1.5, hertz);
        source.Play();
        // Skips the start, where effects may still be settling. With the second that follows this
        // uses 1.3 s of the 1.5 s clip, so its end stays out of the recording.
        host.Listen(0.3f);
        return host.Listen(1);
    }

    double GainAt(const AudioEffects& effects, double hertz) {
        return LevelAt(Through(effects, hertz), hertz, Speaker::rate) / 0.2;
    }

    TestHost host;
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    AudioSource& source = host.Spawn([](Object&) {}).Add<AudioSource>();
};

TEST_F(AudioMixerTest, AnExposedParameterIsHeardUntilItIsCleared) {
    source.output = mixer->AddGroup("Low", {.volume = -6});
    source.output->Expose("Low_Volume", &AudioEffects::volume);
    source.clip = Sine(2);
    source.Play();

    EXPECT_TRUE(mixer->SetFloat("Low_Volume", 6));
    EXPECT_EQ(mixer->GetFloat("Low_Volume"), 6);
    // Six decibels up roughly doubles the tone's 0.2; clearing returns to the group's own -6,
    // which halves it to 0.1.
    EXPECT_NEAR(LevelAt(host.Listen(0.5f), 440, Speaker::rate), 0.4, 0.01);
    EXPECT_TRUE(mixer->ClearFloat("Low_Volume"));
    EXPECT_NEAR(LevelAt(host.Listen(0.5f), 440, Speaker::rate), 0.1, 0.01);

    EXPECT_FALSE(mixer->GetFloat("Low_Drive"));
    EXPECT_FALSE(mixer->SetFloat("Low_Drive", 1));
    EXPECT_FALSE(mixer->ClearFloat("Low_Drive"));
}

TEST_F(AudioMixerTest, FiltersChangeTheirOwnFrequenciesOnly) {
    EXPECT_NEAR(GainAt({}, 440), 1, 0.01);
    EXPECT_NEAR(GainAt({.eqFreq = 500, .eqGain = 2}, 500), 2, 0.03);
    EXPECT_NEAR(GainAt({.eqFreq = 500, .eqGain = 0.25f}, 500), 0.25, 0.01);
    EXPECT_NEAR(GainAt({.eqFreq = 3000, .eqGain = 2}, 500), 1, 0.03);
    EXPECT_NEAR(GainAt({.cutoff = 500}, 100), 1, 0.01);
    EXPECT_NEAR(GainAt({.cutoff = 500}, 500), 0.707, 0.01);
    // 2000 Hz is two octaves above the cutoff, where a slope of 12 dB per octave leaves a
    // sixteenth.
    EXPECT_NEAR(GainAt({.cutoff = 500}, 2000), 0.0625, 0.005);
}

TEST_F(AudioMixerTest, PitchShiftKeepsTheLengthAndLeavesNoGaps) {
    for (const float shift : {0.5f, 0.8f, 1.22f, 2.0f}) {
        SCOPED_TRACE(shift);
        const auto heard = Through({.pitchShift = shift}, 200);
        EXPECT_NEAR(FrequencyOf(heard, Speaker::rate), 200 * shift, 1);
        for (std::size_t at = 0; at < heard.size(); at += 960) {
            // A steady sine of amplitude 0.2 has an RMS of 0.2 / √2, about 0.141, so a gap or
            // doubled stretch shows up in its own block.
            ASSERT_NEAR(Rms(std::span(heard).subspan(at, 960)), 0.141, 0.015);
        }
        // This takes the clip from 1.3 s to its end at 1.5 s. The next 0.12 s may hold the
        // shifter's tail, and then silence is due.
        EXPECT_GT(Rms(host.Listen(0.2f)), 0.12);
        host.Listen(0.12f);
        EXPECT_LT(Rms(host.Listen(0.1f)), 0.001);
    }
}

TEST_F(AudioMixerTest, DriveAddsOvertones) {
    const auto third = [&](float drive) { return LevelAt(Through({.drive = drive}, 300), 900, Speaker::rate); };
    EXPECT_LT(third(0), 0.0005);
    EXPECT_GT(third(0.1f), 0.004);
    EXPECT_GT(third(0.6f), 3 * third(0.1f));
}

TEST_F(AudioMixerTest, ChorusSpreadsAToneByItsRateAndDepth) {
    const auto sideband = [&](float rate, float depth, double offset) {
        // Modulating a tone at some rate puts energy at that distance from it, so 107 Hz answers
        // to a rate of 7 and not to 12.
        return LevelAt(Through({.chorusRate = rate, .chorusDepth = depth}, 100), 100 + offset, Speaker::rate);
    };
    EXPECT_LT(sideband(7, 0, 7), 0.001);
    EXPECT_GT(sideband(7, 0.4f, 7), 0.05);
    EXPECT_LT(sideband(7, 0.1f, 7), 0.02);
    EXPECT_LT(sideband(12, 0.4f, 7), 0.001);
    EXPECT_GT(sideband(12, 0.4f, 12), 0.05);
}

}  // namespace
}  // namespace gabblo
