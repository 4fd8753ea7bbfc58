/*
 * Checks how a session selects a level or versus match, loads its data and hands over a line-up.
 * The session keeps one level loaded, and a change of selection releases it. The fixture registers
 * fake levels and counts their loads, so that a test can tell reuse from a reload; the third
 * level, "late", stays unregistered until a test adds it.
 */
#include <gmock/gmock.h>

#include "host/TestHost.h"
#include "match/data/GameSession.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GameSessionTest : testing::Test {
    GameSessionTest() {
        for (const char* key : {"one", "two", "duel"}) {
            Assets::Register<LevelData>(key, [this, key] {
                ++loads;
                return LevelData{.sampleRefs = {key}};
            });
        }
    }

    LevelPtr LoadActive() {
        LevelPtr level;
        // Declared after the level it writes to, so the task is destroyed first.
        const Task<> task = Store(&level);
        EXPECT_TRUE(host.RunUntil([&] { return !task.IsRunning(); }));
        return level;
    }
    Task<> Store(LevelPtr* level) { *level = co_await session.LoadActiveLevelAsync(); }

    TestHost host;
    GameSession session{{{"one", "two", "late"}}};
    int loads = 0;
};

TEST_F(GameSessionTest, KeepsOneLevelLoadedAndReusesIt) {
    (void)session.LoadLevelAsync(0);
    EXPECT_FALSE(session.SelectedLevel());
    host.Step();
    EXPECT_TRUE(session.LoadLevelAsync(0).IsDone());
    EXPECT_EQ(LoadActive(), session.SelectedLevel());
    EXPECT_EQ(loads, 1);

    (void)session.LoadLevelAsync(1);
    // The first level is released as soon as the second is requested, without a host step.
    EXPECT_THAT(Assets::LoadedKeys(), ElementsAre("two"));
    // The three levels end at index 2; an index past them gives an invalid handle and also
    // releases what was loaded.
    EXPECT_FALSE(session.LoadLevelAsync(3).IsValid());
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());
}

TEST_F(GameSessionTest, ReportsALevelThatFailsAndTriesItAgain) {
    session.SelectLevel(7);
    EXPECT_FALSE(LoadActive());
    EXPECT_TRUE(host.log.Has("no valid level reference"));

    session.SelectLevel(2);
    EXPECT_FALSE(LoadActive());
    EXPECT_TRUE(host.log.Has("GameSession: tải LevelData thất bại. "));

    // A failure is not remembered: once the asset exists, the same selection loads.
    Assets::Register<LevelData>("late", [] { return LevelData{}; });
    EXPECT_TRUE(LoadActive());
}

TEST_F(GameSessionTest, NeverTakesOneMatchForAnotherOfTheSameIndex) {
    LoadActive();
    session.SelectVersusMatch("duel", 0, 5, "Animals");
    // Level 0 and versus match 0 share an index, so comparing indices alone would keep the wrong
    // level here.
    EXPECT_FALSE(session.SelectedLevel());
    EXPECT_THAT(LoadActive()->sampleRefs, ElementsAre("duel"));
    EXPECT_EQ(session.LevelCount(), 5);

    session.SelectVersusMatch("two", 0, 1, "Animals");
    EXPECT_THAT(LoadActive()->sampleRefs, ElementsAre("two"));

    session.ClearTopic();
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());
    EXPECT_EQ(session.LevelCount(), 3);
}

TEST_F(GameSessionTest, ARefusedVersusMatchFallsBackToTheLevels) {
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"", 0, 3, "vì LevelData bị thiếu."},
        {"duel", 0, 0, "vì matchCount=0 không hợp lệ."},
        {"duel", 3, 3, "vì matchIndex=3 ngoài dải 0..2."},
    };
    for (const auto& [level, index, count, warning] : cases) {
        // A valid match comes first, so the refused one has a topic and a versus mode to clear.
        session.SelectVersusMatch("duel", 1, 3, "Tunes");
        session.SelectVersusMatch(level, index, count, "Animals");
        EXPECT_TRUE(host.log.Has(warning)) << warning;
        EXPECT_FALSE(session.IsOneVsOne());
        EXPECT_EQ(session.TopicName(), "");
    }
}

TEST_F(GameSessionTest, HandsOverOnlyALineUpThatFitsTheMatch) {
    session.SetRoster(MatchRoster::Build(1, 2, nullptr, nullptr));
    // The line-up was built for match 1, while the session is still on level 0.
    EXPECT_FALSE(session.TakeRoster(2));

    session.SelectLevel(1);
    EXPECT_FALSE(session.TakeRoster(3));
    EXPECT_TRUE(session.TakeRoster(2));
    // Neither a refused nor a successful request uses the line-up up, so it can be taken again.
    EXPECT_TRUE(session.TakeRoster(2));

    session.SetRoster(MatchRoster::Build(1, 0, nullptr, nullptr));
    // An empty line-up is refused even when no bots are asked for.
    EXPECT_FALSE(session.TakeRoster(0));
}

}  // namespace
}  // namespace gabblo
