/*
 * Plays generated clips on a single source and checks both the samples heard and the state the
 * source reports. Listen lets time pass and returns the sound for measuring, while RunFor lets
 * time pass without looking at it.
 */
#include <gtest/gtest.h>

#include "base/Levels.h"
#include "engine/audio/AudioSource.h"
#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    void Play(AudioClipPtr clip) {
        source.clip = std::move(clip);
        source.Play();
    }

    TestHost host;
    AudioSource& source = host.Spawn([](Object&) {}).Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysAtItsVolumeAndSpeedAndEndsOnTimeUnheard) {
    // Game time stands still for the whole test, so the source has to keep its own pace.
    Time::SetScale(0);
    source.volume = 0.5f;
    source.pitch = 2;
    Play(Sine(2, 440, 0.4));

    EXPECT_NEAR(LevelAt(host.Listen(0.5f), 880, Speaker::rate), 0.2, 0.003);
    // At double speed half a second covers one second of the clip. The whole 2 s clip lasts 1 s,
    // so it still plays at 0.95 s and has ended at 1.05 s.
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.04);
    host.RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    host.RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverALoop) {
    source.loop = true;
    Play(Sine(0.1, 400));
    host.Listen(1);
    source.PlayOneShot(Sine(0.3, 1000), 0.5f);

    const auto both = host.Listen(0.3f);
    // The 0.1 s loop holds exactly 40 cycles of 400 Hz, so its seam is smooth and the level stays
    // that of an unbroken tone.
    EXPECT_NEAR(LevelAt(both, 400, Speaker::rate), 0.2, 0.003);
    EXPECT_NEAR(LevelAt(both, 1000, Speaker::rate), 0.1, 0.003);
    EXPECT_LT(LevelAt(host.Listen(0.3f), 1000, Speaker::rate), 0.001);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NoWayOfCuttingASoundClicks) {
    const std::vector<Action> cuts{
        [&] { source.Stop(); },
        [&] { source.clip = nullptr; },
        [&] { source.volume = 0; },
        [&] { Play(Sine(0.0251, 110, 0.8)); },  // which itself ends on a crest
        [&] { source.Owner().Destroy(); },
    };
    // Destroying the owner has to come last, because each round begins by using the source again.
    for (const Action& cut : cuts) {
        source.volume = 1;
        Play(Sine(1, 110, 0.8));
        host.Listen(7 * TestHost::frameSeconds);
        cut();
        host.Listen(0.1f);
        EXPECT_EQ(Rms(host.Listen(0.1f)), 0);
    }
    // An abrupt cut near a crest would jump by up to 0.8 between two samples, far above this
    // limit.
    EXPECT_LT(LargestStep(host.speaker.heard), 0.025);
}

TEST_F(AudioSourceTest, IsHeldWhileTheGameStandsStill) {
    const std::vector<std::function<void(bool)>> holds{
        AudioListener::SetPaused,
        [](bool held) { held ? Engine::Suspend() : Engine::Resume(); },
        [&](bool held) { host.input.queued.emplace_back(input::PauseChanged{held}); },
    };
    for (const auto& hold : holds) {
        Play(std::make_shared<AudioClip>(Tones({{0.5, 300, 0.2, 1}, {0.5, 600, 0.2, 1}})));
        host.Listen(0.6f);
        hold(true);
        host.Listen(0.05f);
        EXPECT_EQ(Rms(host.Listen(2)), 0);
        // Two held seconds leave the position at 0.6, inside the 600 Hz half. Hearing 600
        // afterwards proves that the clip went on; a restart would give 300.
        EXPECT_NEAR(source.PlaybackTime(), 0.6, 0.02);

        hold(false);
        EXPECT_NEAR(FrequencyOf(host.Listen(0.3f), Speaker::rate), 600, 2);
    }
}

TEST_F(AudioSourceTest, AnOverloadedMixIsTurnedDownAndBadSamplesAreSkipped) {
    source.PlayOneShot(std::make_shared<AudioClip>(AudioClip{.samples = std::vector<float>(500, NAN)}));
    for (int i = 0; i < 5; ++i) source.PlayOneShot(Sine(1, 300, 0.8));

    const auto heard = host.Listen(0.8f);
    EXPECT_LE(std::ranges::max(heard), 1);
    // Five tones of 0.8 add up to 4. Plain clipping would also stay within 1, but it would add a
    // strong third harmonic at 900 Hz.
    EXPECT_GT(LevelAt(heard, 300, Speaker::rate), 0.85);
    EXPECT_LT(LevelAt(heard, 900, Speaker::rate), 0.02);
}

}  // namespace
}  // namespace gabblo
