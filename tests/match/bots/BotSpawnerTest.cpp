/*
 * Checks how bots are named, placed and given their models, how a turn runs, and how scores are
 * spread. The fixture puts the spawn points at x 1, 2 and 3 and the speaking point at 50, so a
 * bot's x tells where it stands. The score tests need no spawner, just the seed that a TestHost
 * sets.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "host/TestHost.h"
#include "match/bots/BotSpawner.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/characters/Characters.h"

namespace gabblo {
namespace {

using testing::ElementsAre;

struct BotSpawnerTest : testing::Test {
    BotSpawnerTest() {
        RegisterCharacters();
        spawner.speakPoint = Point(50);
        spawner.spawnPoints = {Point(1), Point(2), Point(3)};
        spawner.botTemplate = [](Object& bot) {
            // A bot that still has this name was not given one from a line-up.
            BuildCharacterRig(bot, Nameplate::Opponent).nameplate->text = "Nobody";
            bot.Add<AudioSource>();
            bot.Add<BotVoice>();
            bot.Add<BotController>();
        };
    }

    Object& Point(float x) {
        return host.Spawn([x](Object& point) { point.localPosition.x = x; });
    }

    std::vector<float> Places(const LevelData& level, bool isOneVsOne) {
        std::vector<float> places;
        for (const auto& bot : spawner.Spawn(&level, nullptr, isOneVsOne)) places.push_back(bot->Owner().Position().x);
        return places;
    }

    TestHost host;
    // Uses `host`, so it has to be declared after it.
    BotSpawner& spawner = host.Spawn([](Object&) {}).Add<BotSpawner>();
};

TEST_F(BotSpawnerTest, FollowsTheLineUpUnlessItIsOfTheWrongSize) {
    // The count of -1 adds no bot, which leaves two easy ones and a hard one, as many as the
    // line-up has entries. The numbers in their names run on across difficulties, so the hard bot
    // is 2.
    const LevelData level{.easyBotCount = 2, .normalBotCount = -1, .hardBotCount = 1};
    MatchRoster roster{.modelCount = 99, .entries = {{"Ann", 2}, {"Bo", 0}, {"Cy", 1}}};

    const auto bots = spawner.Spawn(&level, &roster);
    ASSERT_EQ(bots.size(), 3u);
    EXPECT_EQ(bots[1]->Owner().name, "Bot_Easy_1");
    EXPECT_EQ(bots[2]->Owner().name, "Bot_Hard_2");
    EXPECT_EQ(bots[2]->nameText->text, "Cy");
    EXPECT_EQ(bots[0]->modelSelector->ActiveIndex(), 2);
    // The line-up's model count of 99 is logged once, and its entries are used all the same.
    EXPECT_EQ(host.log.Count("CharacterAvatarDatabase co 99 entry"), 1);

    // Two entries for three bots: the line-up is dropped as a whole, so even the first bot goes
    // without its name, and the models are drawn instead.
    roster.entries.pop_back();
    const auto drawn = spawner.Spawn(&level, &roster);
    // The second spawn replaces the first bots, whose handles are empty once a frame has run.
    host.Step();
    EXPECT_FALSE(bots[0]);
    EXPECT_EQ(drawn[0]->DisplayName(), "Nobody");
    EXPECT_NE(drawn[0]->modelSelector->ActiveIndex(), drawn[1]->modelSelector->ActiveIndex());
}

TEST_F(BotSpawnerTest, FindsAPlaceForEveryBot) {
    // Five bots for three points: the last two get places that the fixture did not set. A lone
    // opponent takes the last point instead, until a versus point is there to be preferred.
    EXPECT_THAT(Places({.easyBotCount = 5}, false), ElementsAre(1, 2, 3, -8.46f, 0));
    EXPECT_THAT(Places({.easyBotCount = 1}, true), ElementsAre(3));
    spawner.spawnPointVS = Point(9);
    EXPECT_THAT(Places({.easyBotCount = 1}, true), ElementsAre(9));
}

TEST_F(BotSpawnerTest, ABotReportsItsScoreAtTheMicrophoneAndWalksHome) {
    const LevelData level{.hardBotCount = 1};
    const Handle<BotController> bot = spawner.Spawn(&level).front();
    std::vector<std::pair<int, float>> reports;
    // Notes the position at the moment of the report, so a score given on the way to the
    // microphone or after walking home would show.
    bot->PlayTurn(nullptr, nullptr, nullptr,
                  [&](int score) { reports.emplace_back(score, bot->Owner().Position().x); });

    EXPECT_TRUE(bot->IsPlaying());
    ASSERT_TRUE(host.RunUntil([&] { return !bot->IsPlaying(); }));
    EXPECT_THAT(reports, ElementsAre(testing::Pair(bot->LastScore(), testing::FloatNear(50, 0.1f))));
    EXPECT_NEAR(bot->Owner().Position().x, 1, 0.1f);
}

TEST(BotController, ScoresStayInTheProfileAndMostlyInItsCore) {
    constexpr int rolls = 20'000;
    // Kept for its constructor, which seeds Random, so the same scores are rolled on every run.
    const TestHost seeded;
    const std::tuple<BotDifficulty, int, int, int, int> profiles[] = {{BotDifficulty::Easy, 20, 30, 40, 56},
                                                                      {BotDifficulty::Normal, 48, 54, 66, 72},
                                                                      {BotDifficulty::Hard, 77, 78, 82, 88}};
    for (const auto& [difficulty, min, coreMin, coreMax, max] : profiles) {
        std::map<int, int> counts;
        for (int i = 0; i < rolls; ++i) ++counts[BotController::RollScore(difficulty)];

        int core = 0;
        for (int score = coreMin; score <= coreMax; ++score) core += counts[score];
        // Seven rolls in ten belong in the core: 14,000 of 20,000, give or take 400.
        EXPECT_NEAR(core, 0.7 * rolls, 0.02 * rolls);
        EXPECT_GE(counts.begin()->first, min);
        // The map is sorted, so its first key is the lowest score. The loop above may add keys
        // with a count of zero, but only within the core, so they cannot pass for a lower tail.
        EXPECT_LT(counts.begin()->first, coreMin);
        EXPECT_LE(counts.rbegin()->first, max);
        // The upper tail thins out towards its end: for Easy, 41 must come up more than three
        // times as often as 56.
        EXPECT_GT(counts[coreMax + 1], 3 * counts[max]);
    }
}

TEST(BotController, AProfileWithoutTailsScoresOnlyInItsCore) {
    const TestHost seeded;
    // With all four bounds at 60 a single score is left, and nothing lies on either side of the
    // core to draw from.
    for (const BotController::Profile& profile :
         {BotController::Profile{60, 60, 60, 60}, BotController::Profile{55, 65, 55, 65}}) {
        std::set<int> seen;
        for (int i = 0; i < 2'000; ++i) seen.insert(BotController::RollScore(profile));
        EXPECT_GE(*seen.begin(), profile.coreMin);
        EXPECT_LE(*seen.rbegin(), profile.coreMax);
    }
}

}  // namespace
}  // namespace gabblo
