/*
 * Turns the JSON tables and the sample catalogue into registered assets. Each level is checked
 * against the catalogue and registered under a key, and the databases and the first-run field keep
 * only that key. Register then gathers the databases and one session into the tables that Shared
 * looks up, so it has to run first. Bad input ends in a Fail call on the record concerned, and the
 * code after such a check relies on that call not returning.
 */
#include "match/data/MatchTables.h"

#include <fmt/core.h>

#include "base/JsonRecord.h"
#include "voice/SampleCatalog.h"

namespace gabblo {
namespace {

// Limits the numbered levels only; one-versus-one levels are read with a limit of 1.
constexpr int MaxBots = 3;  // the stage has room for four

int ReadCount(const JsonRecord& record) {
    const int count = record.As<int>();
    if (count < 0) record.Fail("must not be negative");
    return count;
}

LevelData ReadLevel(const JsonRecord& record, const SampleCatalog& catalog, int maxBots) {
    LevelData level;
    for (const JsonRecord& item : record["samples"].Items()) {
        const std::string id = item.As<std::string>();
        const SampleInfo* sample = catalog.FindSample(id);
        if (!sample) item.Fail(fmt::format("there is no sample \"{}\"", id));
        // Keeps the clip's key in place of the id, because ListSounds files its entries under the
        // same key and GetEntry searches by it.
        level.sampleRefs.push_back(sample->clip);
    }
    if (level.sampleRefs.empty()) record["samples"].Fail("must not be empty");

    for (const JsonRecord& item : record["bots"].Items()) {
        const std::string difficulty = item.As<std::string>();
        // Points at the counter to raise, so the bots "hard", "easy", "easy" end as 2 easy, 0
        // normal and 1 hard. The order in the table is not kept.
        int* count = difficulty == "easy"     ? &level.easyBotCount
                     : difficulty == "normal" ? &level.normalBotCount
                     : difficulty == "hard"   ? &level.hardBotCount
                                              : nullptr;
        if (!count) item.Fail("must be \"easy\", \"normal\" or \"hard\"");
        ++*count;
    }
    // With maxBots 1 this demands exactly one bot.
    if (level.TotalBotCount() < 1 || level.TotalBotCount() > maxBots) {
        record["bots"].Fail(fmt::format("must name at least one bot and at most {}", maxBots));
    }
    return level;
}

std::string RegisterLevel(std::string key, const LevelData& level) {
    // The lambda captures its own copy of the level, because callers pass a temporary that ends
    // with the call.
    Assets::Register<LevelData>(key, [level] { return level; });
    return key;
}

LevelDatabase RegisterLevels(const JsonRecord& list, const SampleCatalog& catalog) {
    LevelDatabase database;
    for (const JsonRecord& record : list.Items()) {
        // Keys count from 1 and positions from 0: the level at position 0 is "Levels/1". The key
        // is built before the push, which raises Count.
        const std::string key = fmt::format("Levels/{}", database.Count() + 1);
        database.levelRefs.push_back(RegisterLevel(key, ReadLevel(record, catalog, MaxBots)));
    }
    return database;
}

VersusMatchDatabase RegisterVersusMatches(const JsonRecord& list, const SampleCatalog& catalog) {
    VersusMatchDatabase database;
    for (const JsonRecord& record : list.Items()) {
        const std::string topic = record["topic"].As<std::string>();
        // ListTopics draws on the same catalogue, so a topic that passes here also has an entry in
        // the topic table.
        if (!catalog.FindTopic(topic)) record["topic"].Fail(fmt::format("there is no topic \"{}\"", topic));
        const std::string key = fmt::format("Versus/{}", database.Count() + 1);
        database.matches.push_back({topic, RegisterLevel(key, ReadLevel(record, catalog, 1))});
    }
    return database;
}

TopicDatabase ListTopics(const SampleCatalog& catalog) {
    TopicDatabase database;
    for (const TopicInfo& topic : catalog.Topics()) {
        database.entries.push_back({topic.id, topic.displayName, Sprites::Emoji(topic.icon)});
    }
    return database;
}

SoundSampleDatabase ListSounds(const SampleCatalog& catalog) {
    SoundSampleDatabase database;
    for (const SampleInfo& sample : catalog.Samples()) {
        database.entries.push_back({sample.clip, sample.displayName, Sprites::Emoji(sample.icon), sample.botClips});
    }
    return database;
}

template <class T>
std::shared_ptr<T> Share(T value) {
    return std::make_shared<T>(std::move(value));
}

}  // namespace

void MatchTables::Register(const std::filesystem::path& assetDirectory) {
    const SampleCatalog catalog = SampleCatalog::Load(assetDirectory);
    const JsonRecord levels = JsonRecord::Load(assetDirectory / "tables/levels.json");
    const JsonRecord names = JsonRecord::Load(assetDirectory / "tables/bot-names.json");

    // An error raised while these fields are filled in leaves before the registration below, so
    // half-filled tables are not registered.
    const MatchTables tables{
        .session = Share(GameSession(RegisterLevels(levels["levels"], catalog))),
        .topics = Share(ListTopics(catalog)),
        .versusMatches = Share(RegisterVersusMatches(levels["versus"], catalog)),
        .botNames = Share(BotNameDatabase{names.AsList<std::string>()}),
        .sounds = Share(ListSounds(catalog)),
        .coinRewards = {ReadCount(levels["coins"]["win"]), ReadCount(levels["coins"]["lose"])},
        .ftueLevelRef = RegisterLevel("Versus/FirstRun", ReadLevel(levels["firstRunVersus"], catalog, 1)),
    };
    // Copies of the tables share their pointers, so each copy reaches the same session object.
    Assets::Register<MatchTables>(ResourceKey, [tables] { return tables; });
}

const MatchTables& MatchTables::Shared() {
    const std::shared_ptr<MatchTables> tables = Assets::Resource<MatchTables>(ResourceKey);
    if (!tables) throw std::logic_error("The match tables are not registered.");
    return *tables;
}

}  // namespace gabblo
