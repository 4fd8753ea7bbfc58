/*
 * Checks the sound assets themselves rather than code: the catalog offers enough, every sample can
 * be scored, bot clips range from good to poor, and all files share a format and loudness. The
 * sounds are read from the asset directory, so a failure usually points to an asset, which
 * SCOPED_TRACE names.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "base/SoundFile.h"
#include "voice/PlaybackLoudness.h"
#include "voice/SampleCatalog.h"
#include "voice/VoiceScorer.h"
#include "voice/scoring/ClipAnalysis.h"

namespace gabblo {
namespace {

using namespace testing;

// The key is relative to the asset directory, as in the catalog's clip fields.
AudioClip Load(const std::filesystem::path& key) {
    return SoundFile::Read(Files::AssetDirectory() / key);
}

// Returns the seconds before the first value beyond 0.004, so at 22050 Hz a start at index 6615
// gives 0.3. A clip that never gets that loud counts as silent for its whole length. Dividing by
// the frequency alone presumes one channel.
float LeadingSilence(const AudioClip& clip) {
    const auto start = std::ranges::find_if(clip.samples, [](float value) { return std::abs(value) > 0.004f; });
    return static_cast<float>(start - clip.samples.begin()) / clip.frequency;
}

TEST(ShippedSounds, OfferEnoughToPlay) {
    const SampleCatalog catalog = SampleCatalog::Load();
    EXPECT_GE(catalog.Samples().size(), 40);
    EXPECT_GE(catalog.Topics().size(), 6);
    EXPECT_NE(catalog.FindTopic("Viral meme"), nullptr);

    std::set<std::string> inTopics;
    for (const TopicInfo& topic : catalog.Topics()) {
        EXPECT_GE(topic.sampleIds.size(), 5) << topic.id << " cannot fill the longest match";
        inTopics.insert(topic.sampleIds.begin(), topic.sampleIds.end());
    }
    // Topics may share samples, so the ids are gathered in a set. Equal sizes mean that no sample
    // is left without a topic.
    EXPECT_EQ(inTopics.size(), catalog.Samples().size());
    EXPECT_THAT(catalog.Samples(), Contains(Field(&SampleInfo::botClips, IsEmpty())).Times(AllOf(Ge(1), Le(6))));
}

TEST(ShippedSounds, SamplesCanBeImitatedAndScored) {
    const SampleCatalog catalog = SampleCatalog::Load();
    for (const SampleInfo& sample : catalog.Samples()) {
        SCOPED_TRACE(sample.id);
        const AudioClip clip = Load(sample.clip);
        EXPECT_THAT(clip.Length(), AllOf(Ge(1.5f), Le(5)));
        EXPECT_NEAR(LeadingSilence(clip), 0.3, 0.03);
        EXPECT_EQ(VoiceScorer::Score(clip, clip).total, 100);

        const VoiceScorer::ClipAnalysis analysis = VoiceScorer::Analyze(clip);
        // A frame without a pitch is NaN. The limit is in whole numbers: 10 active frames need 10
        // * 3 / 4 = 7 with a pitch.
        const auto pitched = std::ranges::count_if(analysis.semitones, [](float pitch) { return !std::isnan(pitch); });
        EXPECT_GE(pitched, analysis.activeCount * 3 / 4) << "the scorer cannot follow its pitch";
    }
}

TEST(ShippedSounds, ImitationsRunFromGoodToPoor) {
    const SampleCatalog catalog = SampleCatalog::Load();
    std::vector<int> gaps;
    for (const SampleInfo& sample : catalog.Samples()) {
        // The catalog may hold a few samples without bot clips, and front() and back() need at
        // least one.
        if (sample.botClips.empty()) continue;
        SCOPED_TRACE(sample.id);
        const AudioClip clip = Load(sample.clip);
        // Bot clips are listed best first, so the two ends must give the highest and the lowest
        // score.
        const int best = VoiceScorer::Score(clip, Load(sample.botClips.front())).total;
        const int worst = VoiceScorer::Score(clip, Load(sample.botClips.back())).total;
        EXPECT_THAT(best, AllOf(Ge(65), Lt(100)));
        EXPECT_THAT(worst, AllOf(Ge(30), Le(best)));
        gaps.push_back(best - worst);
    }
    // The average is cut to a whole number: gaps of 10 and 25 give 17 and pass, 10 and 19 give 14
    // and fail.
    EXPECT_GE(std::accumulate(gaps.begin(), gaps.end(), 0) / std::ssize(gaps), 15);
}

TEST(ShippedSounds, AreEvenlyLoudAndStartAndStopWithoutAClick) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::AssetDirectory() / "sounds")) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path());
        ++count;
        const AudioClip clip = SoundFile::Read(entry.path());
        EXPECT_EQ(clip.channels, 1);
        EXPECT_EQ(clip.frequency, 22050);
        EXPECT_NEAR(AmplitudeToDb(PlaybackLoudness().Measure(clip.samples).value().activeRms), -18, 1.5);

        const auto [low, high] = std::ranges::minmax(clip.samples);
        // The peak may lie on either side of zero: a low of -0.7 and a high of 0.5 make 0.7.
        EXPECT_LT(std::max(-low, high), 0.9f);
        // What follows the last sample is the first for a loop, and silence for anything else.
        const bool loops = entry.path().parent_path().filename() == "music";
        EXPECT_NEAR(clip.samples.front(), loops ? clip.samples.back() : 0, 0.005f);
        if (!loops) EXPECT_NEAR(clip.samples.back(), 0, 0.001f);
    }
    // Keeps the test from passing on a folder that is nearly empty.
    EXPECT_GE(count, 200);
}

// The take starts 3 s in, and a microphone hears the speakers.
TEST(ShippedSounds, TheCountdownLeavesNoSegmentInTheTake) {
    AudioClip overheard = Load("sounds/sfx/countdown.wav");
    // Drops the first 3 s, which at 22050 Hz is 66150 values. What is left is the countdown's
    // tail, and the scorer must not take it for a voice.
    overheard.samples.erase(overheard.samples.begin(), overheard.samples.begin() + 3 * overheard.frequency);
    EXPECT_EQ(VoiceScorer::Score(Load("sounds/samples/cat.wav"), overheard).recordingSegments, 0);
}

}  // namespace
}  // namespace gabblo
