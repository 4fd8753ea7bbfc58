/*
 * Checks the saved player state behind LogicAPI: levels, coins, names, characters, tutorials and
 * the resets. The calls are static and work on the save of the running TestHost, so each test
 * creates a host first and starts from an empty save. Most cases feed in values at or beyond the
 * limits, since a stored number or name may be anything. One test restarts from the files on disk
 * to show that a purchase is already stored.
 */
#include <climits>

#include <gmock/gmock.h>

#include "KillAndRestart.h"
#include "core/save/LogicAPI.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

using testing::ElementsAre;

TEST(LogicAPITest, LevelsOnlyEverUnlockFurther) {
    TestHost host;
    // A lost level unlocks nothing.
    LogicAPI::RecordLevelResult(2, false);
    EXPECT_FALSE(LogicAPI::IsUnlocked(1));
    LogicAPI::RecordLevelResult(1, true);
    EXPECT_FALSE(LogicAPI::AreExtraModesUnlocked());
    LogicAPI::RecordLevelResult(2, true);
    // Winning level 2 has unlocked level 3, and unlocking a lower level afterwards must not take
    // that back.
    LogicAPI::UnlockLevel(1);
    EXPECT_EQ(LogicAPI::HighestUnlockedLevel(), 3);
    EXPECT_TRUE(LogicAPI::AreExtraModesUnlocked());
}

TEST(LogicAPITest, TheNextLevelAndMatchWrapAround) {
    TestHost host;
    // With no levels there is nothing to advance to: the answer is 0 and no level is recorded as
    // played.
    EXPECT_EQ(LogicAPI::AdvanceLevel(0), 0);
    EXPECT_TRUE(LogicAPI::IsFirstChallenge());

    // Pairs of the last index and the one that follows among five. 3 leads to 4, and 4 wraps to 0;
    // indexes outside the range also restart at 0, and INT_MAX must not overflow when one is
    // added.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {3, 4}, {4, 0}, {7, 0}, {-5, 0}, {INT_MAX, 0}};
    for (const auto& [last, next] : cases) {
        LogicAPI::SaveInt("Vocto.LastPlayedLevel", last);
        LogicAPI::SaveInt("Vocto.OneVsOne.LastMatch", last);
        EXPECT_EQ(LogicAPI::AdvanceLevel(5), next);
        EXPECT_EQ(LogicAPI::LastPlayedLevel(), next);
        EXPECT_EQ(LogicAPI::PeekNextVersusMatch(5), next);
        // Peeking leaves the stored match alone, whereas AdvanceLevel stores the level it returns.
        EXPECT_EQ(LogicAPI::LastPlayedVersusMatch(), last);
    }
}

TEST(LogicAPITest, AsksForARatingEverySixthLevelUntilRated) {
    TestHost host;
    for (int level = -6; level <= 12; ++level) {
        // Levels 1 and 7 leave a remainder of 1 when divided by 6; zero and negative levels never
        // ask.
        EXPECT_EQ(LogicAPI::ShouldShowRatePopup(level), level == 1 || level == 7) << level;
    }
    LogicAPI::SetRated();
    EXPECT_FALSE(LogicAPI::ShouldShowRatePopup(7));
}

TEST(LogicAPITest, CoinsNeitherOverflowNorGoNegative) {
    TestHost host;
    LogicAPI::ClaimCoin(10);
    LogicAPI::ClaimCoin(-5);
    EXPECT_FALSE(LogicAPI::UseCoin(11));
    EXPECT_FALSE(LogicAPI::UseCoin(-1));
    EXPECT_TRUE(LogicAPI::UseCoin(4));
    EXPECT_EQ(LogicAPI::Coin(), 6);
    // 6 plus INT_MAX does not fit an int, so the balance stops at INT_MAX.
    LogicAPI::ClaimCoin(INT_MAX);
    EXPECT_EQ(LogicAPI::Coin(), INT_MAX);
}

TEST(LogicAPITest, ASavedNameTooLongIsReadCutToWholeCharacters) {
    TestHost host;
    const auto repeated = [](std::string_view letter, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += letter;
        return text;
    };
    // Each letter is an e followed by a combining accent, two code points that show as one
    // character. The limit counts such characters, so a cut may not separate an accent from its
    // letter.
    LogicAPI::SetPlayerName(repeated("e\u0301", 1'000'000));
    EXPECT_EQ(LogicAPI::PlayerName(), repeated("e\u0301", LogicAPI::PlayerNameMaxLength));

    LogicAPI::SetPlayerName("さくら 🌸 ");
    EXPECT_EQ(LogicAPI::PlayerName(), "さくら 🌸 ");
}

TEST(LogicAPITest, ACharacterIsPaidForOnceAndSurvivesAKill) {
    const TempDirectory copy;
    std::optional<TestHost> host(std::in_place);
    LogicAPI::ClaimCoin(100);
    LogicAPI::UnlockCharacter("Char_1");
    LogicAPI::UnlockCharacter("CHAR-1");
    // All three spellings reduce to char1, which is already unlocked, so this succeeds without
    // taking the 50 coins. The purchase of Char_2 for 100 below depends on that.
    EXPECT_TRUE(LogicAPI::TryUnlockCharacterWithCoin("char1", 50));
    // Nothing is left of this id once its separators are removed, so it is refused.
    EXPECT_FALSE(LogicAPI::TryUnlockCharacterWithCoin("__", 50));
    EXPECT_FALSE(LogicAPI::TryUnlockCharacterWithCoin("Char_2", 0));
    EXPECT_FALSE(LogicAPI::TryUnlockCharacterWithCoin("Char_2", 101));
    EXPECT_TRUE(LogicAPI::TryUnlockCharacterWithCoin("Char_2", 100));

    // No save is requested before the restart, so the payment and both characters must already be
    // on disk.
    KillAndRestart(host, copy);
    EXPECT_EQ(LogicAPI::Coin(), 0);
    EXPECT_THAT(LogicAPI::ReadUnlockedCharacters(), ElementsAre("char1", "char2"));
    EXPECT_FALSE(LogicAPI::IsCharacterUnlocked("Char"));
}

TEST(LogicAPITest, TutorialIdsCannotBreakTheList) {
    TestHost host;
    // The empty id is dropped silently, the repeated "a" is stored once, and "b,c" is refused with
    // an error because the comma separates the entries of the stored list.
    for (const char* id : {"a", "", "b,c", "a", "d"}) LogicAPI::MarkTutorialCompleted(id);
    EXPECT_THAT(LogicAPI::ReadCompletedTutorials(), ElementsAre("a", "d"));
    EXPECT_THAT(host.log.Errors(), ElementsAre("LogicAPI: id tutorial \"b,c\" chứa ký tự phân tách, không lưu được."));
}

TEST(LogicAPITest, FirstRunMarkersOutlastTheResets) {
    TestHost host;
    for (int start = 0; start < 5; ++start) LogicAPI::CountSession();
    LogicAPI::SetPlayerGender(5);
    EXPECT_FALSE(LogicAPI::IsFtueDone());
    LogicAPI::SetPlayerGender(LogicAPI::GenderFemale);
    EXPECT_TRUE(LogicAPI::IsFtueDone());
    // An empty name still counts as a name given.
    LogicAPI::SetPlayerName("");
    EXPECT_TRUE(LogicAPI::HasPlayerName());
    LogicAPI::SetLastPlayedLevel(-3);
    EXPECT_FALSE(LogicAPI::IsFirstChallenge());
    LogicAPI::SetMusicEnabled(false);

    LogicAPI::ResetInventory();
    LogicAPI::ResetProgress();
    LogicAPI::ResetSettings();
    EXPECT_EQ(LogicAPI::PlayerName(), "Player");
    EXPECT_TRUE(LogicAPI::IsFirstChallenge());
    EXPECT_TRUE(LogicAPI::MusicEnabled());
    EXPECT_TRUE(LogicAPI::IsFtueDone());
    // Five sessions were counted, yet the number reads 2, so it does not grow with every start.
    EXPECT_EQ(LogicAPI::SessionCount(), 2);
}

}  // namespace
}  // namespace gabblo
