/*
 * Boots the game with the server up, down or answering junk, then checks how the offline notice,
 * the loading cover, toasts and the curtain behave once it runs. Each test builds its own
 * `GameHost` and steps it by hand. Tests that look at the boot itself call `Start`, the others
 * `Boot`. The time scale is the sign of a pause throughout: 0 while something holds the game, 1
 * when it runs.
 */
#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "game/GameHost.h"
#include "ui/overlays/LoadingManager.h"
#include "ui/overlays/PopupRelax.h"
#include "ui/overlays/ToastManager.h"

namespace gabblo {
namespace {

using testing::IsEmpty;

TEST(Boot, ReachesTheMenuWithACleanLog) {
    GameHost game;
    game.Start();
    game.RunFor(2);
    game.Snapshot("boot");
    game.WaitForScene("Menu");
    // Pins the length of the boot: one that gets more than 0.1 slower or faster fails here.
    EXPECT_NEAR(Time::Unscaled(), 3.5, 0.1);

    game.RunFor(10);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
    EXPECT_THAT(game.log.Warnings(), IsEmpty());
}

TEST(Boot, WaitsForTheServerAndSaysSo) {
    GameHost game;
    game.network.serverUp = false;
    game.Start();
    game.RunFor(30);
    game.Snapshot("boot-waiting");
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_TRUE(game.Shows(FakeNetwork::serverUrl));
    // Thirty seconds of waiting may leave only one such line, so retries must not repeat it.
    EXPECT_EQ(game.log.Count("Waiting for the server"), 1);

    game.network.serverUp = true;
    game.WaitForScene("Menu", 11);
}

TEST(Boot, AnOverlongAnswerIsAFailedFetchAndTheNextRetryAfterItGoesOn) {
    GameHost game;
    std::string junk = R"({"online_server_url": ")";
    // 2 << 20 makes 2,097,152 letters. The JSON around them is complete, so its length is the only
    // thing to refuse.
    junk.append(2 << 20, 'x').append(R"("})");
    game.network.responses["/remote-config.json"] = {200, junk};
    game.Start();
    game.RunFor(30);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_TRUE(game.log.Has("the answer is too long"));

    game.network.responses.clear();
    game.WaitForScene("Menu", 11);
}

TEST(Boot, ALoadedStartupAdCoversTheHandOver) {
    GameHost game({.mode = AdMode::Normal});
    game.Start();
    ASSERT_TRUE(game.RunUntil(Engine::IsSuspended, 6));
    game.Step();
    EXPECT_TRUE(game.Shows("Test ad"));
}

TEST(Offline, PausesUnderTheNoticeUntilTheServerIsBack) {
    GameHost game;
    game.Boot();
    game.network.serverUp = false;
    game.RunFor(4);
    game.Snapshot("offline");
    EXPECT_EQ(Time::Scale(), 0);

    // With the server still down, closing the notice must not free the game: a second later it is
    // there and time stands still.
    game.Tap("PopupNoConnect/Close");
    game.RunFor(1);
    EXPECT_TRUE(game.Find("PopupNoConnect"));
    EXPECT_EQ(Time::Scale(), 0);

    game.network.serverUp = true;
    game.RunFor(4);
    EXPECT_FALSE(game.Find("PopupNoConnect"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Offline, NeverEndsADialogsPauseAndOutlastsIt) {
    GameHost game;
    game.Boot();
    // After each change the notice must be there exactly when the server is down.
    const auto setServerUp = [&game](bool up) {
        game.network.serverUp = up;
        game.RunFor(4);
        EXPECT_EQ(game.Find("PopupNoConnect") == nullptr, up);
    };

    // A scale of 0 set by hand plays the part of a dialog's pause. It was there before the notice,
    // so it has to be there after it.
    Time::SetScale(0);
    setServerUp(false);
    setServerUp(true);
    EXPECT_EQ(Time::Scale(), 0);

    // Now the dialog ends its pause while the notice is up. The notice has to stop time again
    // within 0.6, and this time its going leaves the scale at 1.
    setServerUp(false);
    Time::SetScale(1);
    game.RunFor(0.6f);
    EXPECT_EQ(Time::Scale(), 0);
    setServerUp(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Overlays, LoadingCoversASceneChangeAndGoesUnlessHeld) {
    GameHost game;
    game.Boot();
    Scenes::Register("Empty", [](Object&) {});
    LoadingManager& loading = *LoadingManager::Instance();

    for (const bool autoHide : {true, false}) {
        // With `autoHide` the cover is gone a second after the scene change; without it, it stays
        // up.
        loading.ShowLoading([] { Scenes::Load("Empty"); }, autoHide);
        game.RunFor(1);
        EXPECT_EQ(loading.IsShowing(), !autoHide);
    }
    game.Snapshot("loading");
}

TEST(Overlays, ALaterToastReplacesTheFirstEvenWhilePaused) {
    GameHost game;
    game.Boot();
    Time::SetScale(0);
    ToastManager::Show("First", 0.5f);
    ToastManager::ShowFloating("Win Level 3 Challenge to unlock this mode", 2);
    // A blank toast must not push out the one before it: at 1.9 the second text still shows. At
    // 1.9 + 0.7 = 2.6 its 2 are over, and it must be gone although scaled time stands still.
    ToastManager::Show(" ", 0);
    game.RunFor(1.9f);
    game.Snapshot("toast");
    EXPECT_TRUE(game.Shows("to unlock this mode"));
    game.RunFor(0.7f);
    EXPECT_FALSE(game.Shows("to unlock this mode"));
}

TEST(Overlays, TheCurtainStaysDownWhenDismissedWhileLoading) {
    GameHost game;
    game.Boot();
    PopupRelax::Show();
    // Hidden before a single frame has run, so a popup that turns up later would be caught half a
    // second on.
    PopupRelax::HidePopup();
    game.RunFor(0.5f);
    EXPECT_FALSE(game.Find("PopupRelax"));

    PopupRelax::Show();
    game.RunFor(0.5f);
    game.Snapshot("curtain");
    // Two of the three dots are in the text but fully transparent at this moment, since the
    // colour's alpha is 00.
    EXPECT_TRUE(game.Shows("voice.<color=#00000000>..</color>"));
}

}  // namespace
}  // namespace gabblo
