/*
 * Reads the drawn patches back by colour to check the bars, the live overlay and the playhead of a
 * waveform. A clip supplies the normal bars; during a recording, pushed levels form an overlay and
 * move the playhead, and during playback the audio source moves it instead. Setting a clip ends
 * what was shown before.
 */
#include <gmock/gmock.h>

#include "host/TestHost.h"
#include "match/capture/WaveformRenderer.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class WaveformRendererTest : public testing::Test {
protected:
    /// In an area where a full bar is 180 high.
    std::vector<float> Heights(Color color) const {
        std::vector<float> heights;
        for (const auto& patch : waveform.Patches({{0, 0}, {1280, 200}})) {
            if (patch.color == color) heights.push_back(patch.area.Height());
        }
        return heights;
    }

    TestHost host;
    WaveformRenderer& waveform = host.SpawnUi([](Object&) {}).AddChild("Waveform").Add<WaveformRenderer>();
};

TEST_F(WaveformRendererTest, BarsAreTheNormalisedPeaksOfEqualSlices) {
    AudioClip clip{.channels = 2, .samples = std::vector<float>(2000)};
    // 2000 samples are 1000 stereo frames, and 1000 / 128 rounds down to 7 frames a bar, so bar 0
    // covers frames 0 to 6.
    clip.samples[2 * 6 + 1] = -0.4f;  // the last frame of bar 0
    clip.samples[2 * 7] = 0.2f;
    waveform.SetClip(std::make_shared<AudioClip>(clip));

    const auto heights = Heights(waveform.unplayedOuterColor);
    ASSERT_EQ(heights.size(), 128u);
    // Peaks ignore sign and channel and are scaled by the loudest: 0.4 gives 180, 0.2 gives 90,
    // and silence keeps a height of 2.
    EXPECT_THAT(std::span(heights).first(3), ElementsAre(FloatNear(180, 0.01f), FloatNear(90, 0.01f), 2));
    EXPECT_NEAR(Heights(waveform.unplayedInnerColor)[0], 93.6, 0.01);

    // So small a peak counts as silence; normalising it would draw a full bar.
    waveform.SetClip(std::make_shared<AudioClip>(AudioClip{.samples = {5e-5f, 0, 0}}));
    EXPECT_THAT(Heights(waveform.unplayedOuterColor), testing::Each(2));
    waveform.SetClip(nullptr);
    EXPECT_TRUE(Heights(waveform.playheadColor).empty());
}

TEST_F(WaveformRendererTest, LiveBarsGrowOverTheClipUntilTheNextOne) {
    waveform.SetClip(Sine(1));
    // No overlay is open yet, so this bar is dropped.
    waveform.PushLiveBar(0, 1);
    waveform.BeginLiveOverlay(64);
    waveform.PushLiveBar(31, 7);
    waveform.PushLiveBar(2, 0.5f);
    waveform.PushLiveBar(-1, 1);
    waveform.PushLiveBar(128, 1);
    EXPECT_THAT(Heights(waveform.overlayOuterColor), ElementsAre(FloatNear(90, 0.01f), FloatNear(180, 0.01f)));
    // Bar 31 of 64 puts the playhead at 32 / 64, and the later bar 2 does not pull it back.
    EXPECT_EQ(waveform.progress, 0.5f);

    // The count is capped at 128, hence 32 / 128 below.
    waveform.BeginLiveOverlay(500);
    waveform.PushLiveBar(31, 1);
    EXPECT_EQ(waveform.progress, 0.25f);
    waveform.EndLiveOverlay();
    EXPECT_EQ(waveform.progress, 1);
    waveform.SetClip(Sine(1));
    EXPECT_TRUE(Heights(waveform.overlayOuterColor).empty());
}

TEST_F(WaveformRendererTest, ThePlayheadFollowsItsOwnClipOnly) {
    auto& source = waveform.Owner().Add<AudioSource>();
    waveform.SetClip(Sine(2), source);
    // The same sound in another object: clips are matched by identity.
    source.clip = Sine(2);
    source.Play();
    host.RunFor(1);
    EXPECT_EQ(waveform.progress, 0);

    source.clip = waveform.audioClip;
    source.Play();
    host.RunFor(1);
    EXPECT_NEAR(waveform.progress, 0.5, 0.02);
    host.RunFor(1.1f);
    EXPECT_EQ(waveform.progress, 1);
}

TEST_F(WaveformRendererTest, AClipWithoutLengthLeavesThePlayheadAlone) {
    auto& source = waveform.Owner().Add<AudioSource>();
    // A frequency of zero gives no length by which a position could be divided.
    waveform.SetClip(std::make_shared<AudioClip>(AudioClip{.frequency = 0, .samples = std::vector<float>(1000, 0.5f)}),
                     source);
    waveform.SetProgress(0.25f);
    source.clip = waveform.audioClip;
    // The one-shot keeps the source playing while its clip is the one shown, so both playing and
    // stopping are put to the test.
    source.PlayOneShot(Sine(2));
    host.RunFor(1);
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_EQ(waveform.progress, 0.25f);
    source.Stop();
    host.RunFor(0.1f);
    EXPECT_EQ(waveform.progress, 0.25f);
}

}  // namespace
}  // namespace gabblo
