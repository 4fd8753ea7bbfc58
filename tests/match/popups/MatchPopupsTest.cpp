/*
 * Shows the match popups one at a time and uses host.RunFor to stop at chosen moments between
 * their timed steps. What a popup reports through its callbacks goes into a trace, and Take hands
 * over the text so far and starts afresh, so a test can check one step at a time.
 */
#include "core/save/LogicAPI.h"
#include "engine/flow/Time.h"
#include "match/PopupFixture.h"
#include "match/popups/PopupPlayerRecord.h"
#include "match/popups/PopupRateUs.h"
#include "match/popups/PopupScore.h"
#include "match/popups/PopupSoundSample.h"

namespace gabblo {
namespace {

using MatchPopups = PopupFixture;

TEST_F(MatchPopups, ASampleShowsOnlyWhatItHasAndAMissingOneChangesNothing) {
    const Handle<PopupSoundSample> popup = Obtain<PopupSoundSample>();
    const AudioClipPtr cat = Assets::Resource<AudioClip>("sounds/samples/cat.wav");
    popup->Init();
    EXPECT_TRUE(host.log.Has("PopupSoundSample: There is no GameManager in the scene."));

    // A blank name and a null picture each hide their widget, even though there is a clip.
    popup->ShowSample(cat, nullptr, "  ");
    EXPECT_FALSE(popup->nameText->IsActiveAndEnabled() || popup->iconImage->IsActiveAndEnabled());

    popup->ShowSample(cat, Sprites::Emoji("🐱"), "Cat");
    // Without a clip the call leaves the earlier sample alone: 0.1 s before that clip ends, Cat is
    // still shown and playing.
    popup->ShowSample(nullptr, nullptr, "Dog");
    host.RunFor(cat->Length() - 0.1f);
    EXPECT_TRUE(host.Shows("Cat") && popup->IsPlaying());
    EXPECT_TRUE(host.log.Has("PopupSoundSample: There is no sound sample to play."));
}

TEST_F(MatchPopups, TheScoreCountsUpBeforeItIsReported) {
    const Handle<PopupScore> popup = Obtain<PopupScore>();
    // The scores sit on both sides of each colour limit (29 and 30, 50 and 51, 80 and 81), and -5
    // and 130 are clamped to 0 and 100.
    const std::tuple<int, const char*, Color> cases[] = {
        {-5, "0/100", popup->lowScoreColor},     {29, "29/100", popup->lowScoreColor},
        {30, "30/100", popup->mediumScoreColor}, {50, "50/100", popup->mediumScoreColor},
        {51, "51/100", popup->goodScoreColor},   {80, "80/100", popup->goodScoreColor},
        {81, "81/100", popup->highScoreColor},   {130, "100/100", popup->highScoreColor},
    };
    for (const auto& [score, text, color] : cases) {
        const Task<> showing = popup->ShowScoreAndWait(score, [&] { trace.Add(popup->scoreText->text); });
        EXPECT_EQ(popup->scoreText->text, "0/100");
        host.RunFor(0.4f);
        EXPECT_EQ(trace.Take(), "");
        host.RunFor(1);
        // The callback recorded the text as it stood when it was called, so a report made in the
        // middle of the count would show up here as a smaller number.
        EXPECT_EQ(trace.Take(), text);
        EXPECT_EQ(popup->scoreText->style.color, color) << score;
        EXPECT_FALSE(host.Find("Shadow"));
        host.RunFor(0.5f);
        EXPECT_FALSE(showing.IsRunning() || popup->IsVisible());
    }
}

TEST_F(MatchPopups, TheCountdownStandsStillWhilePaused) {
    const Handle<PopupPlayerRecord> popup = Obtain<PopupPlayerRecord>();
    popup->Init();
    const Task<> countdown = popup->RunCountdown(3);
    host.RunFor(1.5f);
    Time::SetScale(0);
    host.RunFor(5);
    EXPECT_EQ(popup->countdownText->text, "2");

    Time::SetScale(1);
    // 1.5 s before the pause and 1.4 s after it make 2.9 s, still inside the last of three
    // seconds; 0.2 s more passes the end.
    host.RunFor(1.4f);
    EXPECT_TRUE(host.Shows("1"));
    host.RunFor(0.2f);
    EXPECT_FALSE(countdown.IsRunning() || host.Shows("1"));
}

TEST_F(MatchPopups, OnlyAGoodRatingOpensTheStore) {
    const auto answer = [&](const char* star, const char* button) {
        PopupRateUs::Show(trace.Note("closed"));
        host.RunFor(0.5f);
        host.Tap("Rate");
        EXPECT_EQ(trace.Take(), "") << "it rated without a star";
        host.Tap(star);
        host.Snapshot("rate-us");
        host.Tap(button);
        host.RunFor(0.5f);
        EXPECT_EQ(trace.Take(), "closed");
    };
    answer("Star5", "Later");
    EXPECT_FALSE(LogicAPI::HasRated());

    answer("Star3", "Rate");
    EXPECT_TRUE(LogicAPI::HasRated());
    EXPECT_THAT(host.platform.openedUrls, testing::IsEmpty());

    // The popup still works for a player who has rated. The list must hold exactly one address, so
    // neither earlier answer added one.
    answer("Star4", "Rate");
    EXPECT_THAT(host.platform.openedUrls, testing::ElementsAre("market://details?id=com.zelq.gabblo"));
}

}  // namespace
}  // namespace gabblo
