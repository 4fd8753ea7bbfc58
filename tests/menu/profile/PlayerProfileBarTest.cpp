#include <gtest/gtest.h>

#include "core/save/GameSettings.h"
#include "host/TestHost.h"
#include "menu/profile/PlayerProfileBar.h"

namespace gabblo {
namespace {

// Without its catalogue the bar still shows the name, and says what it lacks.
TEST(PlayerProfileBar, AMissingCatalogueCostsOnlyTheAvatar) {
    TestHost host;
    PlayerProfileBar* bar = nullptr;
    host.SpawnUi([&](Object& root) {
        bar = &root.Add<PlayerProfileBar>();
        bar->button = root.Add<EasyButton>();
        bar->nameText = root.AddChild("Name").Add<Label>();
        bar->avatarImage = root.AddChild("Avatar").Add<Image>();
    });
    host.Step();
    EXPECT_EQ(bar->nameText->text, GameSettings::PlayerName());
    EXPECT_TRUE(host.log.Has("PlayerProfileBar: database is missing"));
    EXPECT_TRUE(host.log.Errors().empty());
}

}  // namespace
}  // namespace gabblo
