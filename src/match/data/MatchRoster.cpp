/*
 * Draws the identities of a match's bots: names, models and slots are prepared as separate lists,
 * then joined by position into one entry per bot.
 */
#include "match/data/MatchRoster.h"

#include "match/characters/CharacterAvatarDatabase.h"
#include "match/data/BotNameDatabase.h"
#include "match/data/Shuffles.h"

namespace gabblo {
namespace {

std::vector<int> BuildModelOrder(const CharacterAvatarDatabase* catalogue, int botCount) {
    std::vector<int> order = catalogue ? Deal(catalogue->BuildBotModelIndices(), botCount) : std::vector<int>();
    // Deal gives nothing for an empty pool, so this fills up with model 0 and lets Build index the
    // list for every bot.
    order.resize(botCount);
    return order;
}

}  // namespace

MatchRoster MatchRoster::Build(int levelIndex, int botCount, const BotNameDatabase* names,
                               const CharacterAvatarDatabase* catalogue) {
    MatchRoster roster{.levelIndex = levelIndex, .modelCount = catalogue ? catalogue->Count() : 0};
    // The roster then has no entries, which IsValidFor rejects, and no negative count reaches the
    // vector sizes below.
    if (botCount <= 0) return roster;

    const auto displayNames = names ? names->BuildRandomNames(botCount) : std::vector<std::string>(botCount);
    const std::vector<int> models = BuildModelOrder(catalogue, botCount);
    // Each call gives a fresh permutation of 0 to botCount - 1, so slots stay distinct within a
    // list and a bot's voice does not determine its speed.
    const std::vector<int> voiceSlots = BuildShuffledIndices(botCount);
    const std::vector<int> speedSlots = BuildShuffledIndices(botCount);
    for (int i = 0; i < botCount; ++i) {
        roster.entries.push_back({displayNames[i], models[i], voiceSlots[i], speedSlots[i]});
    }
    return roster;
}

}  // namespace gabblo
