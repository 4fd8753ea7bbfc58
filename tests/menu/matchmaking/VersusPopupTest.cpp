/*
 * Shows the duel popup with a hand-made setup and checks its rolling, braking, late opponent and
 * cancelling. The fixture opens the popup through the menu button only to get hold of it; each
 * test then edits the setup and calls Show, which takes the place of the menu's own run. The
 * setup's callbacks count into the fixture, and RunToReady waits for that count to rise.
 */
#include "engine/flow/Time.h"
#include "menu/MenuHost.h"
#include "menu/matchmaking/VersusPopup.h"

namespace gabblo {
namespace {

class VersusPopupTest : public testing::Test {
protected:
    VersusPopupTest() {
        game.OpenAsVeteran();
        game.Tap("OfflineVersus");
        popup = game.Get<VersusPopup>("VersusPopup");
        setup = {.player{"Mia"},
                 .opponent{"Rival"},
                 .rollNames{"Passer-by"},
                 .topics = MatchTables::Shared().topics->entries,
                 .onReady = [this] { ++readies; },
                 .onCancelled = [this] { ++cancels; }};
    }

    // Returns how long it took.
    double RunToReady() {
        const double start = Time::Unscaled();
        // The count is captured before waiting, so an earlier ready does not end the wait when a
        // test shows the popup repeatedly.
        EXPECT_TRUE(game.RunUntil([this, before = readies] { return readies > before; }));
        return Time::Unscaled() - start;
    }

    MenuHost game;
    Handle<VersusPopup> popup;
    VersusPopup::Setup setup;
    int readies = 0;
    int cancels = 0;
};

TEST_F(VersusPopupTest, TheStripStopsWithTheWinnerCentredForEveryTopic) {
    // With game time stopped the popup must still finish, so it has to run on unscaled time, which
    // is also what RunToReady measures.
    Time::SetScale(0);
    for (const auto& topic : setup.topics) {
        SCOPED_TRACE(topic.displayName);
        popup->Show(setup);
        EXPECT_NEAR(RunToReady(), 11.8, 2);
        // The increment comes after Show has used the index: it names the snapshot and then
        // selects the topic of the next pass.
        game.Snapshot("topic-" + std::to_string(setup.winnerTopicIndex++));

        const Object& card = *game.Find("Track/Winner")->Parent();
        const Rect window = game.Find("Topics/Window")->WorldRect();
        EXPECT_EQ(card.Get<VersusSlotItem>()->nameText->text, topic.displayName);
        EXPECT_NEAR(card.WorldRect().Centre().x, window.Centre().x, 0.1);
        // The last card must reach past the window's right edge, or an empty gap would show beside
        // the winner.
        EXPECT_GT(card.Parent()->Children().back()->WorldRect().max.x, window.max.x) << "the strip ran out";
        EXPECT_EQ(popup->topicNameText->text, topic.displayName);
    }
    game.ExpectCleanLog();
}

TEST_F(VersusPopupTest, TheBrakeNeverSpeedsTheStripUp) {
    popup->Show(setup);
    game.WaitFor("Versus_TopicSlot_0");
    game.RunFor(0.8f);
    // This is a reference to the live position, so each frame must copy it before stepping.
    const float& x = popup->topicRow->topicTrack->rect.anchoredPosition.x;
    float step = popup->topicRow->scrollSpeed * TestHost::frameSeconds;
    for (int frame = 0; popup->IsRunning(); ++frame) {
        const float before = x;
        game.Step();
        ASSERT_LE(before - x, step + 0.01f);
        // The strip moves towards smaller x. The first measured frame must be near full speed,
        // which proves that measuring began before the brake; from then on each step is the limit
        // for the next.
        if (frame == 0) ASSERT_GT(before - x, step * 0.9f);
        step = before - x;
    }
}

TEST_F(VersusPopupTest, RollsUntilItIsGivenAnOpponent) {
    setup.waitForOpponent = true;
    setup.spinTopic = false;
    popup->Show(setup);
    // Twenty seconds is longer than a whole normal run, yet the placeholder name must still be
    // rolling.
    game.RunFor(20);
    EXPECT_TRUE(game.Shows("Passer-by"));

    popup->SetOpponent({"Ada"}, 3);
    EXPECT_LT(RunToReady(), 2);
    EXPECT_TRUE(game.Shows("Ada") && game.Shows(setup.topics[3].displayName));
    // The popup is already ready, so cancelling now must not call onCancelled.
    popup->Cancel();
    EXPECT_EQ(cancels, 0);
}

TEST_F(VersusPopupTest, CancellingDuringTheSpinLeavesItFreshForNextTime) {
    const Vec2 rest = popup->versusRow->rect.anchoredPosition;
    popup->Show(setup);
    game.RunFor(6);
    game.Tap("Cancel");
    // This outlasts the rest of the run, so a step left over from the cancelled spin would show up
    // as a ready.
    game.RunFor(20);
    EXPECT_EQ(std::pair(readies, cancels), std::pair(0, 1));

    popup->Show(setup);
    EXPECT_EQ(popup->versusRow->rect.anchoredPosition, rest);
    EXPECT_FALSE(game.Find("Versus_TopicSlot_0"));
    RunToReady();
    game.ExpectCleanLog();
}

TEST_F(VersusPopupTest, BadDataIsReportedAndTheMatchStillStarts) {
    popup->topicRow->brakeEase = Ease::Linear;
    setup.topics.resize(40);
    setup.topics.back().displayName = "Last";
    // Index 39 is the last of 40 topics and still valid, so it must win even though the strip is
    // limited in cards.
    setup.winnerTopicIndex = 39;
    popup->Show(setup);
    RunToReady();
    EXPECT_TRUE(game.Shows("Last"));
    EXPECT_TRUE(game.log.Has("brakeEase Linear") && game.log.Has("Max Track Cards là") && game.log.Has("ngoài dải"));

    // Index 40 is one past the end. The popup reports it and is ready in under 5 seconds, against
    // about 12 with a spin.
    setup.winnerTopicIndex = 40;
    popup->Show(setup);
    EXPECT_LT(RunToReady(), 5);
    EXPECT_TRUE(game.log.Has("index thắng không hợp lệ"));
}

}  // namespace
}  // namespace gabblo
