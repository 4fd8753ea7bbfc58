/*
 * Replaces the bots on the stage with those of a level, then gives each its identity from a
 * roster. All are spawned before any is dressed, because drawing a roster needs the name and
 * models of a real bot. The index of a bot ties together its place, its name and its roster entry.
 */
#include "match/bots/BotSpawner.h"

#include "base/Log.h"

namespace gabblo {
namespace {

constexpr int HalloweenBots = 2;

std::string_view NameOf(BotDifficulty difficulty) {
    return difficulty == BotDifficulty::Hard ? "Hard" : difficulty == BotDifficulty::Normal ? "Normal" : "Easy";
}

void CheckModelCount(const MatchRoster& roster, const Opponent& bot) {
    // A bot that reports no models has nothing to compare. A mismatch is only logged, and spawning
    // goes on.
    if (bot.ModelCount() <= 0 || bot.ModelCount() == roster.modelCount) return;
    Log::Warning(
        "BotSpawner: CharacterAvatarDatabase co {0} entry nhung rig chi dung duoc {1} model. "
        "Avatar o man ghep phong se lech voi model bot. Sua rig hoac database cho khop.",
        roster.modelCount, bot.ModelCount());
}

void Dress(Opponent& bot, const MatchRoster& roster, int index) {
    const MatchRosterEntry& entry = roster.entries[index];
    // The roster's size is the number of slots, so the voices are spread over the full range by
    // the whole line-up.
    bot.Voice().InitVoiceProfile(entry.voiceSlot, entry.speedSlot, roster.Count());
    bot.SetDisplayName(entry.displayName);
    bot.ApplyModel(entry.modelIndex);
    // True for the first two bots.
    bot.ApplySkin(index < HalloweenBots);
}

}  // namespace

std::vector<Handle<BotController>> BotSpawner::Spawn(const LevelData* level, const MatchRoster* roster,
                                                     bool isOneVsOne) {
    // Comes before the checks, so even a call that fails leaves no old bots behind.
    Clear();
    if (!level) {
        Log::Warning("BotSpawner: Level data is missing, no bot was spawned.");
        return {};
    }
    if (!botTemplate) {
        Log::Warning("BotSpawner: The bot template is missing, no bot was spawned.");
        return {};
    }

    // Must equal the number of difficulties built below, since the dressing loop runs up to it.
    const int count = level->TotalBotCount();
    std::vector<Handle<BotController>> bots;
    for (const BotDifficulty difficulty : level->BuildBotDifficulties()) {
        const int index = static_cast<int>(bots.size());
        const std::string name = fmt::format("Bot_{0}_{1}", NameOf(difficulty), index);
        // The cast is to a reference, so a template without a BotController throws std::bad_cast.
        auto& bot = dynamic_cast<BotController&>(SpawnAt(GetSpawnPose(index, count, isOneVsOne), name));
        bot.difficulty = difficulty;
        bots.emplace_back(bot);
    }
    // The code below takes the front bot, which an empty list does not have.
    if (bots.empty()) return {};

    // A roster of another size is dropped whole: one of 3 entries is not stretched to fit 4 bots.
    const MatchRoster lineUp = roster && roster->Count() == count ? *roster : DrawRoster(*bots.front(), count);
    CheckModelCount(lineUp, *bots.front());
    for (int i = 0; i < count; ++i) Dress(*bots[i], lineUp, i);
    return bots;
}

MatchRoster BotSpawner::DrawRoster(const Opponent& first, int botCount) const {
    const BotNameDatabase ownName{{first.DisplayName()}};
    return MatchRoster::Build(MatchRoster::UnboundLevelIndex, botCount, nameDatabase ? nameDatabase.get() : &ownName,
                              first.modelSelector ? first.modelSelector->database.get() : nullptr);
}

SpawnPose BotSpawner::GetSpawnPose(int index, int botCount, bool isOneVsOne) const {
    if (isOneVsOne && spawnPointVS) return SpawnPose::Of(*spawnPointVS);

    // A duel takes the last places, as far from the player as the stage allows.
    const int skipped = isOneVsOne ? std::max(static_cast<int>(spawnPoints.size()) - botCount, 0) : 0;
    // With 5 points, a duel against one bot skips 4 and takes the last. An index past the end, or
    // an entry that is not set, falls through to the row.
    if (const auto* point = ItemAt(spawnPoints, skipped + index); point && *point) return SpawnPose::Of(**point);

    const Object& parent = BotsParent();
    // The last bot stands at the parent's own position and the others towards negative x: at the
    // default spacing, three bots get -16.92, -8.46 and 0.
    return {parent.ToWorld({spacing * static_cast<float>(index - botCount + 1), 0, 0}), parent.Rotation()};
}

}  // namespace gabblo
