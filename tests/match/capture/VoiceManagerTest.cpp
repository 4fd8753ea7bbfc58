/*
 * Records from a simulated microphone and checks what the voice manager reports during a take, at
 * its end and on playback. A normal take announces its bar count, sends the bar levels in order
 * and ends with a clip; the fixture collects these three events for the tests to compare. Time
 * advances as the host runs, so tests set up the sound or the fault, start a take and then step
 * towards its expected end. The last test feeds the level meter directly.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "base/Levels.h"
#include "host/TestHost.h"
#include "match/capture/LevelMeter.h"
#include "match/capture/VoiceManager.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

using testing::ElementsAre;

// A sine's peak is its RMS times the square root of two, so -28 dB means an RMS of 0.0398 and a
// peak of 0.0563.
AudioClipPtr SineAtDb(double seconds, float rmsDb) {
    return Sine(seconds, 441, DbToAmplitude(rmsDb) * std::numbers::sqrt2);
}

class VoiceManagerTest : public testing::Test {
protected:
    VoiceManagerTest() {
        voice.RecordingStarted.Subscribe([this](AudioClipPtr, int bars) { announced.push_back(bars); }).Detach();
        voice.RecordingFinished.Subscribe([this](AudioClipPtr take) { takes.push_back(take); }).Detach();
        voice.RecordingBar
            .Subscribe([this](int index, float level) {
                // Bar 0 opens a new take, so the list holds the latest take alone, and the size
                // check below catches a skipped or repeated bar.
                if (index == 0) levels.clear();
                EXPECT_EQ(index, std::ssize(levels));
                levels.push_back(level);
            })
            .Detach();
    }

    bool FinishesWithin(float seconds) {
        // The count is captured at the call, so a take that ended earlier does not satisfy the
        // wait.
        return host.RunUntil([this, before = takes.size()] { return takes.size() > before; }, seconds);
    }

    TestHost host;
    AudioSource& source = host.Spawn([](Object&) {}).Add<AudioSource>();
    VoiceManager& voice = source.Owner().Add<VoiceManager>();
    std::vector<int> announced;
    std::vector<float> levels;
    std::vector<AudioClipPtr> takes;
};

TEST_F(VoiceManagerTest, ATakeIsReportedBarByBarAndTrimmed) {
    const AudioClipPtr said = SineAtDb(2, -28);
    host.microphone.Say(said);
    ASSERT_TRUE(voice.RecordPlayerVoice(3.5f));
    EXPECT_THAT(announced, ElementsAre(128));

    host.RunFor(1.75f);
    EXPECT_EQ(levels.size(), 64u);
    ASSERT_TRUE(FinishesWithin(1.8f));
    ASSERT_EQ(levels.size(), 128u);
    // -28 dB lies halfway between -50, an empty bar, and -6, a full one. Bar 10 falls within the
    // two spoken seconds, while bar 100 begins at about 2.73 seconds, in silence.
    EXPECT_NEAR(levels[10], 0.5, 0.005);
    EXPECT_EQ(levels[100], 0);
    // 3.5 seconds at 22050 frames per second.
    ASSERT_EQ(takes[0]->Frames(), 77175);
    EXPECT_TRUE(std::equal(said->samples.begin(), said->samples.end(), takes[0]->samples.begin()));
    EXPECT_EQ(voice.RecordedClip(), takes[0]);
    EXPECT_FALSE(host.microphone.IsRunning());
}

TEST_F(VoiceManagerTest, AWholeSecondTakeEndsQuietlyAndIgnoresThePopOfTheStart) {
    host.microphone.Say(SineAtDb(0.02, -6));
    voice.RecordPlayerVoice(3);
    ASSERT_TRUE(FinishesWithin(3.05f));
    // Bar 0 lasts about 0.023 seconds and the pop 0.02, so the pop would show here if the start
    // were not skipped.
    EXPECT_EQ(levels[0], 0);
    EXPECT_EQ(takes[0]->Frames(), 66150);
    EXPECT_TRUE(host.log.Warnings().empty());
}

TEST_F(VoiceManagerTest, TheDeviceLimitsTheRateAndTheFramesLimitTheBars) {
    struct Case {
        RateRange rates;
        float duration;
        int frequency, bars;
    };
    // The usual rate of 22050 moves to the nearest one the device allows, here up to 44100 or down
    // to 16000. A bar needs at least one frame: 0.001 seconds at 16000 gives 16 bars instead of
    // 64, and the shortest take still has one.
    for (const Case& c : {Case{{44100, 48000}, 0.5f, 44100, 64}, Case{{8000, 16000}, 0.001f, 16000, 16},
                          Case{{8000, 48000}, 1e-6f, 22050, 1}}) {
        host.microphone.rates = c.rates;
        voice.RecordPlayerVoice(c.duration, 64);
        ASSERT_TRUE(FinishesWithin(1));
        EXPECT_EQ(takes.back()->frequency, c.frequency);
        EXPECT_EQ(std::ssize(levels), c.bars);
    }
}

TEST_F(VoiceManagerTest, ARejectedTakeRaisesNothing) {
    EXPECT_FALSE(voice.RecordPlayerVoice(0));
    host.microphone.Unplug();
    EXPECT_FALSE(voice.RecordPlayerVoice(1));
    // Nothing has plugged the microphone back in, so the permission message shows that permission
    // is tested before the device.
    host.microphone.Deny();
    EXPECT_FALSE(voice.RecordPlayerVoice(1));

    EXPECT_THAT(host.log.Errors(),
                ElementsAre("VoiceManager: Recording duration must be greater than zero.", "No microphone detected!",
                            "VoiceManager: Microphone permission has not been granted."));
    EXPECT_TRUE(announced.empty() && takes.empty());
}

TEST_F(VoiceManagerTest, AMicrophoneThatWillNotStartGivesNoTakeAtOnce) {
    host.microphone.starts = false;
    // The call still counts as accepted, but the null take arrives before any host step and no
    // start is announced.
    EXPECT_TRUE(voice.RecordPlayerVoice(1));
    EXPECT_THAT(takes, ElementsAre(nullptr));
    EXPECT_TRUE(announced.empty());
}

TEST_F(VoiceManagerTest, AFailingMicrophoneStillGivesEveryBarAndAWholeTake) {
    struct Case {
        float workingSeconds;
        Action fail;
        float patience;
        const char* line;
    };
    const Action stall = [&] { host.microphone.stalled = true; };
    host.microphone.Say(SineAtDb(5, -6));
    // Patience is how long the manager waits for new samples: 2 seconds if none ever came, 1 after
    // a stall, none after a stop. Unplugging comes last because the loop does not plug the
    // microphone back in.
    for (const Case& c : {Case{0, stall, 2, "never produced any samples"}, Case{1, stall, 1, "Microphone stalled"},
                          Case{1, [&] { host.microphone.Unplug(); }, 0, "stopped recording unexpectedly"}}) {
        SCOPED_TRACE(c.line);
        host.microphone.stalled = false;
        voice.RecordPlayerVoice(5, 10);
        host.RunFor(c.workingSeconds);
        c.fail();

        // The two waits bracket the end: with a patience of 1 it must fall between 0.9 and 1.1
        // seconds after the failure.
        EXPECT_FALSE(FinishesWithin(std::max(0.0f, c.patience - 0.1f)));
        ASSERT_TRUE(FinishesWithin(0.2f));
        EXPECT_EQ(host.log.Count(c.line), 1);
        EXPECT_EQ(levels.size(), 10u);
        // Ten bars over 5 seconds last 0.5 seconds each and -6 dB fills a bar, so one working
        // second adds up to 2. The bars after the failure are zero.
        EXPECT_NEAR(std::accumulate(levels.begin(), levels.end(), 0.0f), 2 * c.workingSeconds, 0.01);
        EXPECT_EQ(takes.back()->Length(), 5);
    }
}

TEST_F(VoiceManagerTest, AnAbandonedTakeNeverFinishes) {
    voice.RecordPlayerVoice(1);
    host.RunFor(0.5f);
    voice.RecordPlayerVoice(2);
    // The abandoned take would have ended 0.5 seconds into this wait, and the new one needs 2
    // seconds, so neither may finish here.
    EXPECT_FALSE(FinishesWithin(1.5f));

    voice.SetEnabled(false);
    EXPECT_FALSE(host.microphone.IsRunning());
    EXPECT_FALSE(FinishesWithin(5));
}

TEST_F(VoiceManagerTest, AQuietTakeIsPlayedBackLiftedFromOneCopy) {
    voice.PlayRecordedVoice();
    EXPECT_TRUE(host.log.Has("No recording available."));

    host.microphone.Say(SineAtDb(1, -40));
    voice.RecordPlayerVoice(1);
    ASSERT_TRUE(FinishesWithin(2));
    voice.PlayRecordedVoice();
    // -40 dB is an RMS of 0.01, so playback is lifted about twelvefold.
    EXPECT_NEAR(Rms(host.Listen(0.9f)), 0.12, 0.002);
    EXPECT_TRUE(voice.IsPlaying());

    // Holding this pointer keeps the old copy alive, so a new copy cannot reuse its address and
    // the inequality at the end means something.
    const AudioClipPtr copy = source.clip;
    voice.PlayRecordedVoice();
    EXPECT_EQ(source.clip, copy);
    voice.RecordPlayerVoice(1);
    ASSERT_TRUE(FinishesWithin(2));
    voice.PlayRecordedVoice();
    EXPECT_NE(source.clip, copy);
}

TEST_F(VoiceManagerTest, OnlyTheFirstAnswerIsPassedOnButAnyCanBlock) {
    std::vector<bool> results;
    const auto ask = [&] { VoiceManager::RequestMicPermission([&](bool granted) { results.push_back(granted); }); };
    host.microphone.Deny();
    // A second answer to the same request: it must set the block without calling the callback
    // again.
    host.microphone.answers.push_back(PermissionAnswer::DeniedForGood);
    ask();
    host.Step();
    EXPECT_TRUE(VoiceManager::IsMicPermissionBlocked());

    host.microphone.answers = {PermissionAnswer::Granted};
    ask();
    // Read before the host steps: asking again lifts the block without waiting for the answer.
    EXPECT_FALSE(VoiceManager::IsMicPermissionBlocked());
    host.Step();
    // Permission is already held, so this callback runs without a step and without a third
    // request.
    ask();
    EXPECT_THAT(results, ElementsAre(false, true, true));
    EXPECT_EQ(host.microphone.permissionRequests, 2);
}

TEST_F(VoiceManagerTest, TheMonitorLoopsUntilATakeStarts) {
    float level = 0;
    const Subscription heard = voice.MicLevel.Subscribe([&](float value) { level = value; });
    // The tone has the peak of a -28 dB sine and follows two seconds of silence, so the level read
    // at 2.5 seconds is 0.5.
    host.microphone.Say(std::make_shared<AudioClip>(Tones({{2}, {1, 441, 0.0563, 1}})));
    ASSERT_TRUE(voice.StartLevelMonitor());
    host.RunFor(2.5f);
    EXPECT_NEAR(level, 0.5, 0.01);

    voice.RecordPlayerVoice(1);
    EXPECT_FALSE(voice.IsMonitoring() || voice.MonitorClip());
}

// The skip at the start of a take counts frames, whatever the number of channels.
TEST(LevelMeter, TheSkipCountsWholeFrames) {
    const float quiet = DbToAmplitude(-28);
    for (const int channels : {1, 2}) {
        // The pop fills the first 10 of 40 frames. Skipping 10 samples instead would leave half of
        // a stereo pop in the window and raise the level.
        std::vector<float> window(40 * channels, quiet);
        std::fill_n(window.begin(), 10 * channels, 1.0f);  // the pop of the start
        LevelMeter meter{-50, -6};
        EXPECT_NEAR(meter.ComputeLevel01(window, channels, 10), 0.5, 0.001) << channels;
    }
}

}  // namespace
}  // namespace gabblo
