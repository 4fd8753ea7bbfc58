/*
 * Checks how a bot's voice is chosen, styled and reset, by letting it speak through a hosted audio
 * source and listening to the result. A score picks a tier; the tier's mixer group carries the
 * pitch shift and the audio source carries the speed, so the tests read both places. The fixture
 * resets the mixer runtime's statics first, then sets the tiers, then the profile, and tests
 * adjust these before a bot speaks.
 */
#include <gtest/gtest.h>

#include "base/Levels.h"
#include "host/TestHost.h"
#include "match/bots/BotVoice.h"
#include "match/bots/BotVoiceMixerRuntime.h"
#include "support/Sines.h"
#include "voice/PlaybackLoudness.h"

namespace gabblo {
namespace {

class BotVoiceTest : public testing::Test {
protected:
    BotVoiceTest() {
        BotVoiceMixerRuntime::ResetStatics();
        voice.voiceTiers = ShippedVoiceTiers();
        voice.InitVoiceProfile(0, 0, 1);
    }

    const AudioEffects& Effects(int tier) const { return voice.voiceTiers[tier].mixerGroup->Effects(); }

    TestHost host;
    AudioSource& source = host.Spawn([](Object&) {}).Add<AudioSource>();
    BotVoice& voice = source.Owner().Add<BotVoice>();
};

TEST_F(BotVoiceTest, ScoresFallIntoTiers) {
    // Upper bounds are inclusive: 50 is still tier 1 and 51 is tier 2. Scores below 0 or above 100
    // land in the end tiers.
    for (const auto& [score, tier] :
         {std::pair{-5, 0}, {29, 0}, {30, 1}, {50, 1}, {51, 2}, {80, 2}, {81, 3}, {150, 3}}) {
        EXPECT_EQ(voice.SelectTierIndex(score), tier) << score;
    }
    voice.voiceTiers.clear();
    EXPECT_EQ(voice.SelectTierIndex(50), -1);
}

TEST_F(BotVoiceTest, SlotsKeepBotsApartInPitchAndSpeed) {
    for (int draw = 0; draw < 20; ++draw) {
        voice.InitVoiceProfile(7, 1, 4);
        const Task<> speech = voice.Speak(10, nullptr, nullptr);
        // Pitch slot 7 wraps to 3 of 4, the quarter from 0.75 to 1 with its centre at 0.875. The
        // tolerance is half a quarter plus rounding.
        EXPECT_NEAR(InverseLerp(0.8f, 1.22f, Effects(0).pitchShift), 0.875, 0.1251);
        // Speed slot 1 of 4 spans 0.25 to 0.5 of the range.
        EXPECT_NEAR(InverseLerp(0.66f, 0.9f, source.pitch), 0.375, 0.1251);
    }
    // A speed range that starts at zero gives exactly the neutral 1, not a draw from the slot.
    EXPECT_EQ(voice.GetSpeed({.speedRange = {0, 2}}), 1);
}

TEST(BotVoiceParams, JitterScalesOrOffsetsAndClampsOnlyWithinARealRange) {
    EXPECT_FLOAT_EQ(BotVoiceParams::Pitch().Vary(1.5f, 0.5f), 1.515f);
    EXPECT_EQ(BotVoiceParams::Pitch().Vary(1.9f, 1), 2);
    EXPECT_EQ(BotVoiceParams::Loudness().Vary(-3, 0), -4.5f);
    // Without a clamp range the scaled value passes through whole: 100 * 4.
    EXPECT_EQ((BotVoiceParamJitter{.range = {2, 4}}.Vary(100, 1)), 400);
}

TEST_F(BotVoiceTest, TheStyleIsHeardAndLastsThroughTheTail) {
    // With no clips of its own, tier 3 speaks the fallback given as the last argument.
    voice.voiceTiers[3].clips.clear();
    voice.InitVoiceProfile(0, 0, 4);
    const Task<> speech = voice.Speak(90, nullptr, Sine(1, 300));
    const float shift = Effects(3).pitchShift;
    EXPECT_NEAR(FrequencyOf(host.Listen(0.8f), Speaker::rate), 300 * shift * source.pitch, 3);

    ASSERT_TRUE(host.RunUntil([&] { return !source.IsPlaying(); }, 1));
    host.RunFor(0.1f);
    // The style has to outlast the source, or the tail would jump in pitch. It is dropped between
    // 0.1 and 0.16 seconds later.
    EXPECT_EQ(Effects(3).pitchShift, shift);
    ASSERT_TRUE(host.RunUntil([&] { return !speech.IsRunning(); }, 0.06f));
    EXPECT_EQ(Effects(3).pitchShift, 1);
    EXPECT_EQ(source.pitch, 1);
}

TEST_F(BotVoiceTest, ARecordedVoiceIsUnstyledEvenAfterAnInterruptedTurn) {
    // Dropping the task leaves the tier styled, so the recorded clip that follows has to undo the
    // style itself.
    std::ignore = voice.Speak(10, nullptr, nullptr);
    const Task<> speech = voice.Speak(10, Sine(1, 300), nullptr);
    EXPECT_NEAR(LevelAt(host.Listen(0.8f), 300, Speaker::rate), 0.2, 0.002);
    EXPECT_EQ(Effects(0).pitchShift, 1);

    std::ignore = voice.Speak(10, nullptr, nullptr);
    voice.SetActive(false);
    EXPECT_EQ(Effects(0).pitchShift, 1);
}

TEST(BotVoice, WithoutAVoicePlayerATurnEndsAtOnceInSilence) {
    TestHost host;
    BotVoice& voice = host.Spawn([](Object&) {}).Add<BotVoice>();
    voice.voiceTiers = ShippedVoiceTiers();
    for (const AudioClipPtr& own : {AudioClipPtr(), Sine(1, 300)}) {
        const Task<> speech = voice.Speak(90, own, Sine(1, 300));
        host.Step();
        EXPECT_FALSE(speech.IsRunning());
        EXPECT_EQ(LevelAt(host.Listen(0.2f), 300, Speaker::rate), 0);
    }
    EXPECT_TRUE(host.log.Errors().empty());
}

TEST_F(BotVoiceTest, AMissingParameterIsWarnedAboutOnceAndTheRestStillVary) {
    auto& jitters = voice.voiceTiers[0].jitters;
    // Placed first, so giving up at the unknown parameter would leave the pitch unvaried.
    jitters.insert(jitters.begin(), {.suffix = "Echo"});
    for (int turn = 0; turn < 2; ++turn) std::ignore = voice.Speak(0, nullptr, nullptr);

    EXPECT_EQ(host.log.Count("chưa expose parameter \"Low_Echo\""), 1);
    EXPECT_NE(Effects(0).pitchShift, 1);
}

TEST_F(BotVoiceTest, EveryShippedTierIsAboutAsLoudAsThePlayer) {
    for (int tier = 0; tier < 4; ++tier) {
        for (const AudioClipPtr& clip : voice.voiceTiers[tier].clips) {
            ASSERT_TRUE(clip);
            voice.InitVoiceProfile(0, 0, 1);
            const Task<> speech = voice.PlayClip(clip, tier);
            const auto measured = PlaybackLoudness().Measure(host.Listen(1.5f));
            ASSERT_TRUE(measured);
            EXPECT_NEAR(AmplitudeToDb(measured->activeRms), -17.5, 4) << clip->name;
        }
    }
    EXPECT_TRUE(host.log.Warnings().empty());
}

}  // namespace
}  // namespace gabblo
