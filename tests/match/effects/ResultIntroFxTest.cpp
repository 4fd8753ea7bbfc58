/*
 * Plays the win and loss intros and checks their visuals, sounds, length and completion callback.
 * BuildIntro assembles the parts by hand, and the fixture sets the time scale to zero, so the
 * intros have to advance on unscaled time. Each test passes Play a callback that increments done,
 * then compares that count as the host moves on.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "match/effects/ResultIntroFx.h"
#include "support/Sines.h"

namespace gabblo {
namespace {

void BuildIntro(Object& root) {
    root.rect.sizeDelta = {1000, 500};
    auto& intro = root.Add<ResultIntroFx>();
    intro.winRoot = root.AddChild("Win");
    intro.leftPlatform = intro.winRoot->AddChild("Left");
    intro.rightPlatform = intro.winRoot->AddChild("Right");
    intro.confetti = {intro.leftPlatform->Add<ParticleSystem>()};
    intro.confetti[0]->style = {.rate = 10, .loop = true};
    intro.confettiSfx = Sine(1, 440, 0.2, "confetti");

    intro.loseRoot = root.AddChild("Lose");
    intro.tomato = intro.loseRoot->Add<Animator>();
    // The poses do nothing because only the names and lengths of the states matter here.
    const auto still = [](float, std::vector<JointPose>&) {};
    intro.tomato->states = {{.name = "Start", .length = 0.6f, .loop = false, .pose = still},
                            {.name = "Loop", .pose = still}};
    intro.tomato->useUnscaledTime = true;
    intro.splatSfx = Sine(1, 440, 0.2, "splat");
    intro.darkOverlay = root.AddChild("Dark").Add<CanvasGroup>();
}

class ResultIntroFxTest : public testing::Test {
protected:
    ResultIntroFxTest() {
        host.Spawn([](Object& object) { object.Add<AudioManager>(); });
        Time::SetScale(0);
    }

    // Brackets the end of the intro: with 1.5, the callback must not have run at 1.4 s and must
    // have run once by 1.6 s. The count has to be 0 on entry, and time already run since Play is
    // not included in the argument.
    void ExpectDoneAfter(float seconds) {
        host.RunFor(seconds - 0.1f);
        EXPECT_EQ(done, 0);
        host.RunFor(0.2f);
        EXPECT_EQ(done, 1);
    }

    TestHost host;
    // Must stay below host, which its initialiser uses. Member initialisers run before the
    // constructor body, so the intro is built before the time scale drops to 0.
    ResultIntroFx& intro = *host.Spawn(BuildIntro).Get<ResultIntroFx>();
    int done = 0;
};

TEST_F(ResultIntroFxTest, AWinShootsConfettiFromBothCorners) {
    EXPECT_FALSE(host.Find("Win") || host.Find("Lose") || intro.darkOverlay->blocksRaycasts);
    intro.Play(true, [&] { ++done; });

    EXPECT_TRUE(host.Find("Win") && host.Playing("confetti") && intro.confetti[0]->IsPlaying());
    EXPECT_EQ(intro.leftPlatform->rect.anchoredPosition, Vec2(30, 0));
    EXPECT_EQ(intro.rightPlatform->rect.anchoredPosition, Vec2(-30, 0));
    // The up direction has length 1, so its x is the sine of the lean from vertical: positive
    // leans right, negative left, and both platforms lean inwards.
    EXPECT_NEAR(glm::degrees(std::asin(intro.leftPlatform->Up().x)), 41.8, 0.1);
    EXPECT_NEAR(glm::degrees(std::asin(intro.rightPlatform->Up().x)), -41.8, 0.1);
    ExpectDoneAfter(1.5f);

    intro.Hide();
    EXPECT_FALSE(host.Find("Win") || intro.confetti[0]->IsPlaying());
}

TEST_F(ResultIntroFxTest, ALossSplatsAndStaysDarkUntilHidden) {
    intro.Play(false, [&] { ++done; });
    EXPECT_TRUE(host.Find("Lose") && host.Playing("splat"));
    host.RunFor(0.9f);
    EXPECT_EQ(intro.darkOverlay->alpha, 0);
    EXPECT_EQ(intro.tomato->CurrentState()->name, "Loop");
    // Counts on from the 0.9 s already run, so the loss also ends about 1.5 s after Play.
    ExpectDoneAfter(0.6f);
    EXPECT_TRUE(intro.darkOverlay->alpha == 0.75f && intro.darkOverlay->blocksRaycasts);

    intro.Hide();
    EXPECT_TRUE(intro.darkOverlay->alpha == 0 && !intro.darkOverlay->blocksRaycasts);
}

TEST_F(ResultIntroFxTest, MissingPartsOnlyShortenIt) {
    // Takes away "Loop", the last state. That costs one warning and brings the end forward to
    // about 0.5 s.
    intro.tomato->states.pop_back();
    intro.Play(false, [&] { ++done; });
    EXPECT_EQ(host.log.Warnings().size(), 1u);
    ExpectDoneAfter(0.5f);

    intro.darkOverlay = nullptr;
    intro.Play(false, [&] { ++done; });
    // No time has run since the second Play, so without the overlay the callback has to come from
    // inside that call.
    EXPECT_EQ(done, 2);
}

// The result screen may open over an intro that is still playing; whoever waits for the intro must still go on.
TEST_F(ResultIntroFxTest, AnIntroHiddenWhilePlayingStillCallsBackOnce) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "win" : "loss");
        done = 0;
        intro.Play(isWin, [&] { ++done; });
        host.RunFor(0.3f);
        intro.Hide();
        EXPECT_EQ(done, 1);
        // Three seconds outlast either intro, so a callback still pending after Hide would show up
        // as a second count.
        host.RunFor(3);
        intro.Hide();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(host.Find("Win") || host.Find("Lose") || intro.darkOverlay->blocksRaycasts);
    }
}

}  // namespace
}  // namespace gabblo
