/*
 * Loads the shipped match tables and follows their references through to the sound files, then
 * damages copies of the tables to check the error reports. Registering the tables validates them
 * and makes them available through the shared instance, so it has to come first. The first test
 * gathers the clips of the levels it loads and checks their sound entries and files at the end.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/JsonRecord.h"
#include "host/TestHost.h"
#include "match/data/MatchTables.h"
#include "voice/SampleCatalog.h"

namespace gabblo {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

TEST(MatchTables, EveryShippedReferenceResolves) {
    TestHost host;
    MatchTables::Register();
    const MatchTables& tables = MatchTables::Shared();

    std::set<std::string> played;
    const auto check = [&](const AssetHandle<LevelData>& load) {
        host.Step();
        // A failed load becomes an empty level, whose sample count of 0 fails the check below and
        // prints the load error.
        const LevelData level = load.Result() ? *load.Result() : LevelData{};
        EXPECT_THAT(level.SampleCount(), AnyOf(3, 5)) << load.Error();
        played.insert(level.sampleRefs.begin(), level.sampleRefs.end());
        return level;
    };

    ASSERT_GE(tables.session->LevelCount(), 24);
    for (int index = 0; index < tables.session->LevelCount(); ++index) {
        const LevelData level = check(tables.session->LoadLevelAsync(index));
        // The first three levels may contain easy bots alone.
        EXPECT_TRUE(index >= 3 || level.EasyBotCount() == level.TotalBotCount()) << index;
    }

    const SampleCatalog catalog = SampleCatalog::Load();
    EXPECT_GE(tables.versusMatches->Count(), 12);
    for (const auto& match : tables.versusMatches->matches) {
        EXPECT_GE(tables.topics->IndexOfTopic(match.topicId), 0);
        // The level is returned by value; binding the loop to its member keeps the temporary alive
        // until the loop ends.
        for (const std::string& clip : check(Assets::Load<LevelData>(match.levelRef)).sampleRefs) {
            // A clip belongs to the topic if its file name without the extension is one of the
            // topic's sample ids.
            EXPECT_THAT(catalog.FindTopic(match.topicId)->sampleIds,
                        testing::Contains(std::filesystem::path(clip).stem().string()));
        }
    }
    check(Assets::Load<LevelData>(tables.ftueLevelRef));

    for (const std::string& clip : played) {
        const SoundSampleEntry* entry = tables.sounds->GetEntry(clip);
        ASSERT_TRUE(entry) << clip;
        EXPECT_TRUE(std::filesystem::exists(Files::AssetDirectory() / clip)) << clip;
        for (const std::string& voice : entry->botClipRefs) {
            EXPECT_TRUE(std::filesystem::exists(Files::AssetDirectory() / voice)) << voice;
        }
    }
}

TEST(MatchTables, AWrongEntryIsReportedWithItsFileAndKey) {
    // Each place is a JSON pointer, while the message uses its own form: "/levels/2/samples/1" is
    // reported as levels[2].samples[1].
    const std::tuple<const char*, Json, const char*> faults[] = {
        {"/levels/2/samples/1", "unicorn", "levels[2].samples[1]"},
        {"/levels/0/samples", Json::array(), "levels[0].samples"},
        {"/levels/4/bots/0", "brutal", "levels[4].bots[0]"},
        {"/levels/1/bots", Json::array({"easy", "easy", "easy", "hard"}), "levels[1].bots"},
        {"/versus/3/bots", Json::array({"easy", "easy"}), "versus[3].bots"},
        {"/versus/0/topic", "Cooking", "versus[0].topic"},
        {"/coins/win", -1, "coins.win"},
    };
    TestHost host;
    const TempDirectory assets;
    // The faults go into a temporary copy, so the shipped tables stay untouched.
    std::filesystem::copy(Files::AssetDirectory() / "tables", assets / "tables");
    const Json shipped = JsonRecord::Load(assets / "tables/levels.json").Raw();

    for (const auto& [place, value, key] : faults) {
        // Starts from the shipped table each time, so an earlier fault cannot cause the error
        // expected from this one.
        Json table = shipped;
        table[Json::json_pointer(place)] = value;
        Files::WriteAtomically(assets / "tables/levels.json", DumpJson(table));
        EXPECT_THAT([&] { MatchTables::Register(assets.Path()); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("levels.json"), HasSubstr(key))));
    }
}

}  // namespace
}  // namespace gabblo
