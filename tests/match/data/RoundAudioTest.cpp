/*
 * Loads rounds of sound samples from clips registered in memory and checks which clips a round
 * keeps, what it reports for blank data and which keys stay loaded. Each Load call runs the host
 * until the loading task stops, while the cancellation test drops the task by hand.
 */
#include <gmock/gmock.h>

#include "host/TestHost.h"
#include "match/data/RoundAudio.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RoundAudioTest : testing::Test {
    RoundAudioTest() {
        for (const char* key : {"cat", "cat-bot", "dog"}) {
            Assets::Register<AudioClip>(key, [key] { return AudioClip{.name = key}; });
        }
    }

    void Load(const std::string& key) {
        const Task<> loading = round.Load(key, &sounds);
        ASSERT_TRUE(host.RunUntil([&] { return !loading.IsRunning(); }));
    }

    TestHost host;
    // Of the three bot entries only "cat-bot" is registered; the empty one is passed over without
    // a log line, so one failure is logged, not two.
    SoundSampleDatabase sounds{{{"cat", "Cat", Sprites::Emoji("🐱"), {"", "broken.wav", "cat-bot"}}, {"dog", "  "}}};
    RoundAudio round;
};

TEST_F(RoundAudioTest, LeavesOutBrokenVoicesAndHoldsOneRoundAtATime) {
    Load("cat");
    EXPECT_EQ(round.Sample()->name, "cat");
    EXPECT_EQ(round.DisplayName(), "Cat");
    ASSERT_EQ(round.BotClips().size(), 1u);
    EXPECT_EQ(round.BotClips()[0]->name, "cat-bot");
    EXPECT_EQ(host.log.Count("RoundAudio: tải clip thất bại. "), 1);

    Load("dog");
    EXPECT_THAT(Assets::LoadedKeys(), ElementsAre("dog"));
    EXPECT_EQ(round.DisplayName(), "");
    EXPECT_FALSE(round.Icon());

    Load("");
    EXPECT_FALSE(round.Sample());
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());
}

TEST_F(RoundAudioTest, ACancelledLoadLeavesNothingBehind) {
    Task<> loading = round.Load("cat", &sounds);
    EXPECT_EQ(Assets::LoadedKeys().size(), 3u);
    // Assigning an empty task cancels the load.
    loading = {};
    host.Step();
    EXPECT_FALSE(round.Sample());
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());
}

}  // namespace
}  // namespace gabblo
