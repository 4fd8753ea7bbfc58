/*
 * Checks how a typed name becomes the stored one, and how the naming popups behave for a new
 * player, for a rename and when the popup cannot be built. The rules for text are tested on
 * ResolveName alone; the rest goes through the hosted menu and reads the result from LogicAPI.
 */
#include "menu/MenuHost.h"
#include "menu/profile/NamePopup.h"

namespace gabblo {
namespace {

TEST(NamePopup, ANameIsTrimmedAndThenCutInWholeCharacters) {
    const TestHost host;
    const std::pair<std::string, std::string> cases[] = {
        {" \u00a0Mia\t", "Mia"},
        {"   ", "Player"},
        {"  123456789 and more", "123456789 "},
        {"Nguyễn Thị Hương", "Nguyễn Thị"},
        {"Nguye\u0302\u0303n Thi\u0323 H", "Nguye\u0302\u0303n Thi\u0323"},
        {"123456789👨‍👩‍👧x", "123456789👨‍👩‍👧"},
    };
    // Trimming comes before the cut to 10 characters, so "  123456789 and more" keeps the space
    // that ends up tenth. Combining marks and joined emoji count as part of one character.
    for (const auto& [typed, saved] : cases) EXPECT_EQ(NamePopup::ResolveName(typed), saved);
}

TEST(NamePopup, ANewPlayerMayKeepTheProposedName) {
    MenuHost game;
    game.Open();
    game.WaitFor("PopupPlayerName");
    game.Type("ignored");
    // A tap outside the popup must not dismiss it, and text typed without choosing the input field
    // is not taken.
    game.TapAt({5, 5});
    game.Tap("Confirm");
    EXPECT_THAT(LogicAPI::PlayerName(), testing::MatchesRegex("Gabbster[0-9][0-9]"));
    EXPECT_TRUE(game.Find("Challenge") && game.Find("Profile") && game.Find("Coins"));
}

TEST(NamePopup, RenamingSavesOnlyOnConfirmAndShowsAtOnce) {
    MenuHost game;
    game.OpenAsVeteran();
    const auto rename = [&](const std::string& typed, const std::string& button) {
        game.Tap("Profile");
        game.Tap("NameInput");
        game.Type(typed);
        game.Picture("rename");
        game.Tap("PopupChangeName/" + button);
        game.WaitUntilGone("PopupChangeName");
        EXPECT_TRUE(game.Shows(LogicAPI::PlayerName()));
        return LogicAPI::PlayerName();
    };
    EXPECT_EQ(rename("Nobody", "Close"), "Mia");
    // A blank name keeps the current one here and does not fall back to "Player".
    EXPECT_EQ(rename("  ", "Confirm"), "Mia");
    // Four letters, a space, four letters and the flag make 10 characters, although the flag is
    // two code points.
    EXPECT_EQ(rename("Đặng Việt🇻🇳 Anh", "Confirm"), "Đặng Việt🇻🇳");
    game.Picture("renamed");
    game.ExpectCleanLog();
}

TEST(NamePopup, TheHomeOpensEvenWhenNamingCannotBeShown) {
    MenuHost game;
    game.Start();
    // The empty template has no popup component, and it must be registered before the menu asks
    // for it.
    Assets::RegisterTemplate("PopupPlayerName", [](Object&) {});
    game.WaitFor("Challenge");
    EXPECT_TRUE(game.log.Has("không tải được popup đặt tên"));
    EXPECT_TRUE(game.Shows("Player"));
}

}  // namespace
}  // namespace gabblo
