/*
 * Checks the score rows, dimming and texts of the match HUD, and the versus intro that runs on its
 * own task. The fixture builds the HUD with BuildHud and initialises it for three bots, which
 * gives four rows with the player's first. Results are read from row opacities, totals and the
 * texts the host can see.
 */
#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "match/bots/BotController.h"
#include "match/hud/GameUIManager.h"
#include "scenes/match/Hud.h"
#include "scenes/match/Intros.h"

namespace gabblo {
namespace {

using testing::ElementsAre;

struct MatchHudTest : testing::Test {
    MatchHudTest() { hud.Initialize(bots); }

    std::vector<float> RowOpacities() const {
        std::vector<float> opacities;
        for (const Object* row : hud.scoreArea->Children()) opacities.push_back(row->Get<CanvasGroup>()->alpha);
        return opacities;
    }

    TestHost host;
    GameUIManager& hud = *host.SpawnUi([](Object& object) {
                                  BuildHud(object.Add<GameUIManager>());
                                  object.Get<GameUIManager>()->dimAlpha = 0.5f;
                              })
                              .Get<GameUIManager>();
    std::vector<Handle<Opponent>> bots{3};
};

TEST_F(MatchHudTest, DimsEveryoneButTheSpeakerEvenWhilePaused) {
    hud.SetSpeaker(MatchHud::PlayerSpeakerIndex, true);
    EXPECT_THAT(RowOpacities(), ElementsAre(1, 0.5f, 0.5f, 0.5f));

    Time::SetScale(0);
    // Bot 2 is the last row, as the player takes row 0. With false the change is gradual: nothing
    // has moved yet on the next line, and the fade then finishes although time is stopped.
    hud.SetSpeaker(2, false);
    EXPECT_EQ(RowOpacities().front(), 1);
    host.RunFor(0.3f);
    EXPECT_THAT(RowOpacities(), ElementsAre(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(hud.playerNameText->color, hud.dimTint);

    // While the score area is hidden even a gradual change applies at once, since no time runs
    // before the check.
    hud.SetScoreAreaVisible(false);
    hud.ClearSpeaker(false);
    EXPECT_THAT(RowOpacities(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(hud.playerNameText->color, Color{});
}

TEST_F(MatchHudTest, AddsUpOnlyRealScoresAndStartsEachMatchAfresh) {
    // Only 0 to 2 are bots, so -1 and 3 are ignored. Bot 1 gets 21 twice, and the -5 that follows
    // leaves its total at 42.
    for (const int index : {-1, 1, 1, 3}) hud.AddBotScore(index, 21);
    hud.AddBotScore(1, -5);
    hud.AddPlayerScore(77);
    EXPECT_EQ(hud.GetBotTotalScore(1), 42);
    EXPECT_EQ(hud.GetBotTotalScore(0) + hud.GetBotTotalScore(2) + hud.GetBotTotalScore(3), 0);
    EXPECT_TRUE(host.Shows("42") && host.Shows("77"));

    // One bot and the player make two rows, and the totals of the previous match are gone.
    hud.Initialize(std::span(bots).first(1));
    host.Step();
    EXPECT_EQ(RowOpacities().size(), 2u);
    EXPECT_FALSE(host.Shows("42") || host.Shows("77"));
}

TEST_F(MatchHudTest, ShowsNamesAndTopicsAsPlainText) {
    hud.SetPlayerName("<b>{0}");
    // The topic goes into a longer text, so its braces must not be taken for a placeholder there.
    hud.SetTopic("{1}");
    EXPECT_TRUE(host.Shows("<b>{0}") && host.Shows("Topic: {1}"));
    for (const Label* label : hud.Owner().GetAllInChildren<Label>()) EXPECT_FALSE(label->richText);

    hud.SetTopic("");
    EXPECT_FALSE(host.Shows("Topic"));
}

TEST(VersusIntro, PlaysOnRealTimeAndHidesItself) {
    TestHost host;
    VersusIntro& intro = *host.SpawnUi(BuildVersusIntro).GetInChildren<VersusIntro>(Search::IncludeInactive);
    intro.Bind("Ann", nullptr, "Bo", nullptr);
    // The second Bind replaces the first, and the empty name comes out as "Rival".
    intro.Bind("Ann", nullptr, "", nullptr);
    Time::SetScale(0);

    // Keep the task for as long as the intro should play.
    const Task<> playing = intro.Play();
    host.RunFor(1);
    EXPECT_THAT(host.VisibleTexts(), ElementsAre("Ann", "Rival", "VS"));
    EXPECT_EQ(intro.botBanner->rect.anchoredPosition.x, 0);
    // Still running at 2 s and finished by 2.1 s, with the time scale at 0 throughout.
    host.RunFor(1);
    EXPECT_TRUE(playing.IsRunning());
    host.RunFor(0.1f);
    EXPECT_FALSE(playing.IsRunning() || intro.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace gabblo
