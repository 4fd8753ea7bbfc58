/*
 * Checks how a line-up deals names, models and voice slots to its bots, and what it uses when the
 * tables are empty.
 */
#include <gmock/gmock.h>

#include "match/characters/CharacterAvatarDatabase.h"
#include "match/data/BotNameDatabase.h"
#include "match/data/MatchRoster.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

template <class T>
std::vector<T> Column(const MatchRoster& roster, T MatchRosterEntry::*field) {
    std::vector<T> values;
    for (const MatchRosterEntry& entry : roster.entries) values.push_back(entry.*field);
    return values;
}

TEST(MatchRoster, DealsEveryNameModelAndSlotBeforeRepeatingOne) {
    // Names are trimmed and blank ones dropped, which leaves Ann and Bo.
    const BotNameDatabase names{{" Ann ", "", "Bo", "  "}};
    CharacterAvatarDatabase catalogue;
    catalogue.entries.resize(2);

    // The deal is random, so it is repeated to make a lucky pass unlikely.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const MatchRoster roster = MatchRoster::Build(5, 4, &names, &catalogue);
        EXPECT_EQ(roster.modelCount, 2);
        // Both names are dealt once before either returns, so the first two bots must differ; four
        // bots then use each name twice.
        EXPECT_NE(roster.entries[0].displayName, roster.entries[1].displayName);
        EXPECT_THAT(Column(roster, &MatchRosterEntry::displayName), UnorderedElementsAre("Ann", "Ann", "Bo", "Bo"));
        EXPECT_THAT(Column(roster, &MatchRosterEntry::modelIndex), UnorderedElementsAre(0, 0, 1, 1));
        EXPECT_THAT(Column(roster, &MatchRosterEntry::voiceSlot), UnorderedElementsAre(0, 1, 2, 3));
        EXPECT_THAT(Column(roster, &MatchRosterEntry::speedSlot), UnorderedElementsAre(0, 1, 2, 3));
    }
}

TEST(MatchRoster, MakesDoWithEmptyTables) {
    const BotNameDatabase names{{" "}};
    const CharacterAvatarDatabase catalogue;
    const MatchRoster roster = MatchRoster::Build(0, 2, &names, &catalogue);
    // With no usable name, bots are numbered from 1, and with no models the index stays 0.
    EXPECT_THAT(Column(roster, &MatchRosterEntry::displayName), ElementsAre("Bot 1", "Bot 2"));
    EXPECT_THAT(Column(roster, &MatchRosterEntry::modelIndex), ElementsAre(0, 0));
    // A negative bot count gives an empty line-up.
    EXPECT_EQ(MatchRoster::Build(0, -1, &names, &catalogue).Count(), 0);
}

}  // namespace
}  // namespace gabblo
