/*
 * Shows the result screen for different match results and checks its ways out, the doubling of the
 * reward and the scrolling of the ranking. Callbacks and taps write into one trace, so a single
 * string gives both what happened and in which order. A requested ad stays open until the test
 * calls one of its two stored outcomes, which makes late and repeated answers possible. The
 * parameterised tests break one reference in the popup's template and expect the rest to go on
 * working.
 */
#include "match/PopupFixture.h"
#include "match/result/PopupResult.h"

namespace gabblo {
namespace {

struct PopupResultTest : PopupFixture {
    // Both callbacks are replaced by tracing ones, so setting them in the result passed in has no
    // effect. The double request is left as given.
    void Show(MatchResult result) {
        result.onNextLevel = trace.Note("next");
        result.onRetry = trace.Note("retry");
        popup->Show(std::move(result));
    }

    void ShowWinToDouble() {
        // Nothing is answered here: the outcomes are kept for the test to call, and each request
        // overwrites those of the one before. The number of "ad" entries is the number of
        // requests.
        const auto request = [this](Action rewarded, Action unavailable) {
            trace.Add("ad");
            onRewarded = rewarded;
            onUnavailable = unavailable;
        };
        Show({.isWin = true, .singleAction = true, .coinReward = 50, .onDoubleReward = request});
    }

    // Taps each leaving button that shows.
    std::string TryButtons() {
        for (const char* name : {"Next", "Retry"}) {
            if (!host.Find(name)) continue;
            // The label is read before the tap, while the button is sure to be there. An entry
            // such as "Menu: next" means that the button labelled Menu called onNextLevel.
            trace.Add(host.Find(name)->Get<EasyButton>()->Text() + ":");
            host.Tap(name);
        }
        return trace.Take();
    }

    // Obtained once for each test, after the PopupFixture base is built, so repeated Show calls
    // within a test reuse the same popup and can reveal leftovers.
    Handle<PopupResult> popup = Obtain<PopupResult>();
    Action onRewarded, onUnavailable;
};

TEST_F(PopupResultTest, OffersTheWaysOutOfEachKindOfMatch) {
    // The first text is what can be tapped at once, the second what can be tapped 2.5 s later. A
    // win holds its Next button back, while a loss offers everything straight away.
    const std::tuple<MatchResult, const char*, const char*> cases[] = {
        {{.isWin = true, .singleAction = true}, "", "NEXT LEVEL: next"},
        {{.singleAction = true}, "CONTINUE: next", "CONTINUE: next"},
        {{.isWin = true, .hasNextLevel = true}, "Play Again: retry", "Next Level: next Play Again: retry"},
        {{}, "Menu: next CONTINUE: retry", "Menu: next CONTINUE: retry"},
    };
    for (const auto& [result, atFirst, later] : cases) {
        Show(result);
        EXPECT_EQ(TryButtons(), atFirst);
        host.RunFor(2.5f);
        EXPECT_EQ(TryButtons(), later);
        EXPECT_FALSE(host.Find("Reward") || host.Find("Double") || host.Find("CustomRoom"));
    }
}

TEST_F(PopupResultTest, DoublesTheRewardOnce) {
    ShowWinToDouble();
    host.Tap("Double");
    // The first request has no answer yet, so this tap must not start a second one.
    host.Tap("Double");
    EXPECT_EQ(trace.Take(), "ad");

    // An unavailable ad frees the button, and the next tap asks again. After that the reward
    // counts once: 50 becomes 100 and onNextLevel is called once, whatever further answers or taps
    // follow.
    onUnavailable();
    host.Tap("Double");
    onRewarded();
    onRewarded();
    onUnavailable();
    host.Tap("Double");
    EXPECT_EQ(trace.Take(), "ad next");
    EXPECT_EQ(popup->winRewardText->text, "+100");
}

TEST_F(PopupResultTest, NothingOfAnEarlierShowingActsOnALaterOne) {
    ShowWinToDouble();
    host.Tap("Double");
    popup->Hide();
    Show({.singleAction = true, .coinReward = 15});
    // This answer belongs to the hidden win. It must neither double the 15 coins of the loss now
    // showing nor call onNextLevel.
    onRewarded();
    host.RunFor(3);
    EXPECT_EQ(trace.Take(), "ad");
    // 3 s is longer than a win takes to bring up its Next button, so the delayed step of the
    // earlier showing would be visible by now. The loss has its single action on the Retry button.
    EXPECT_FALSE(host.Find("Next"));
    EXPECT_TRUE(host.Shows("+15"));

    popup->Owner().Destroy();
    host.Step();
    // There is no expectation after this call: the test only has to get through an answer that
    // arrives once the popup is destroyed.
    onRewarded();
}

TEST_F(PopupResultTest, ALossScrollsToThePlayerButNeverPastTheEnd) {
    const auto rowAfterLoss = [&](int place) {
        std::vector<RankingEntry> entries(12, {"Bot"});
        entries[place].IsPlayer = true;
        Show({.sortedEntries = entries});
        host.RunFor(2);
        return host.Find("Ranking_Item_" + std::to_string(place))->WorldRect();
    };
    const Rect middle = rowAfterLoss(6);
    const Rect window = popup->ranking->rankingScroll->Owner().WorldRect();
    EXPECT_NEAR(middle.Centre().y, window.Centre().y, 1);
    // The rows at the ends cannot be centred without scrolling past the list, so the last one
    // rests at the lower edge of the window and the first one at the upper edge, with a tolerance
    // of 10.
    EXPECT_NEAR(rowAfterLoss(11).min.y, window.min.y, 10);
    EXPECT_NEAR(rowAfterLoss(0).max.y, window.max.y, 10);
}

// One broken reference. An empty `logged` means that no message is required for it.
struct MissingReference {
    const char* name;
    std::function<void(PopupResult&)> remove;
    const char* logged;
};

struct PopupResultWithout : PopupFixture, testing::WithParamInterface<MissingReference> {};

// A designer's slip costs only its own part of the screen, says which part, and the player can still leave.
TEST_P(PopupResultWithout, ItShowsTheRestAndSaysWhatIsMissing) {
    // The template has to be altered before Obtain, which creates the popup from it.
    TestHost::AlterTemplate("PopupResult", [](Object& root) { GetParam().remove(*root.Get<PopupResult>()); });
    const Handle<PopupResult> popup = Obtain<PopupResult>();
    std::vector<RankingEntry> entries(4, {"Bot"});
    entries[2].IsPlayer = true;
    for (const bool isWin : {true, false}) {
        popup->Show(
            {.isWin = isWin, .sortedEntries = entries, .hasNextLevel = true, .onNextLevel = trace.Note("next")});
        host.RunFor(3);
        // The wait of 3 s lets the win's Next button appear. The loss has no onRetry, so its tap
        // must pass quietly and leave the trace empty.
        host.Tap(isWin ? "Next" : "Retry");
        EXPECT_EQ(trace.Take(), isWin ? "next" : "");
        EXPECT_TRUE(host.Find("Ranking_Item_2"));
    }
    if (*GetParam().logged) EXPECT_TRUE(host.log.Has(GetParam().logged));
}

// The last argument names each case after its struct. GoogleTest requires these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Designs, PopupResultWithout,
    testing::Values(MissingReference{"WinRoots", [](PopupResult& popup) { popup.winFx = popup.winContent = nullptr; },
                                     "PopupResult: winFx and winContent are missing"},
                    MissingReference{"WinEffect",
                                     [](PopupResult& popup) {
                                         // The list is not empty here: it keeps an entry whose
                                         // object has been destroyed, which the popup must skip
                                         // when it starts its effects.
                                         popup.winVfx = {popup.winFx->AddChild("Spark").Add<ParticleSystem>()};
                                         popup.winVfx[0]->Owner().Destroy();
                                     },
                                     ""},
                    MissingReference{"RowItem",
                                     [](PopupResult& popup) { popup.ranking->botItemTemplate = [](Object&) {}; },
                                     "has no RankingItem, the row is left out"},
                    MissingReference{"Scroll", [](PopupResult& popup) { popup.ranking->rankingScroll = nullptr; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RankingEntry, ADrawGoesToThePlayer) {
    std::vector<RankingEntry> entries{{"P", 80}, {"Q", 80, true}, {"R", 90}};
    // std::ranges::sort is not stable, so the comparer itself has to settle the tie. R leads with
    // 90, then Q goes before P at 80 each because Q is the player.
    std::ranges::sort(entries, RankingEntry::Comparer);
    EXPECT_EQ(entries[0].DisplayName + entries[1].DisplayName + entries[2].DisplayName, "RQP");
}

}  // namespace
}  // namespace gabblo
