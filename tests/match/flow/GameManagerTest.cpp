#include <gmock/gmock.h>

#include "ads/VoctoAdsConfig.h"
#include "core/save/FtueSessionFlow.h"
#include "core/save/LogicAPI.h"
#include "desktop/standins/StandIns.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "game/MatchDriver.h"
#include "match/data/MatchTables.h"
#include "match/data/MenuFlow.h"
#include "match/flow/GameManager.h"
#include "ui/overlays/LoadingManager.h"
#include "voice/Tones.h"

namespace gabblo {
namespace {

using namespace MatchDriver;
using testing::ElementsAre;
using testing::IsEmpty;

// The menu is an empty scene here, so that whatever a match leaves for it can be seen.
class Game : public GameHost {
public:
    explicit Game(AdMode mode = AdMode::GameplayTest) : GameHost({.mode = mode}) {
        Services().SetAdScript({.closeAfter = 4});
        Start();
        Scenes::Register("Menu", [](Object&) {});
        WaitForScene("Menu");
        if (mode == AdMode::Normal) RunFor(120);  // past the start-up ad and its cooldown
        // Taken last, once the menu is up, so that what start-up loads is not mistaken for
        // something a match left behind.
        loadedAtFirst = Assets::LoadedKeys();
    }

    // Throws instead of asserting, because an ASSERT would return only from this helper and the
    // test would go on in the wrong phase.
    void WaitFor(const std::string& path) {
        if (!RunUntil([&] { return Find(path); }, 200)) throw std::runtime_error(path + " did not show.");
    }

    void WaitForText(const std::string& text) {
        if (!RunUntil([&] { return Shows(text); }, 200)) throw std::runtime_error(text + " did not show.");
    }

    void SnapshotAfter(float seconds, const std::string& name) {
        RunFor(seconds);
        Snapshot(name);
    }

    // Holds a match to leaving no trace: its assets released, time at normal speed, the microphone
    // off. The log covers the whole life of the game, so a warning from an earlier match in the
    // same test fails this too.
    void ExpectCleanMenu() {
        WaitForScene("Menu");
        Step(2);
        EXPECT_EQ(Assets::LoadedKeys(), loadedAtFirst);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(microphone.IsRunning());
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_THAT(log.Warnings(), IsEmpty());
    }

    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> names;
        for (const auto& event : Services().analytics.events.All()) {
            // Matches "_level" anywhere in the name, so both "start_level" and "end_level_vs" are
            // kept, in the order they were sent.
            if (event.name.find("_level") != std::string::npos) names.push_back(event.name);
        }
        return names;
    }

    std::vector<std::string> loadedAtFirst;
};

// Goes through the current GameManager on each call, so it may be used only while a match is up.
// Fetch it again after a new match starts instead of keeping the reference.
MatchHud& Hud() {
    return *GameManager::Instance()->steps->hud;
}

TEST(GameManager, AGoodVoiceWinsTheLevel) {
    Game game;
    // Levels are passed counting from 0 and shown counting from 1: 2 appears as "Level 3". The 3
    // unlocked further down is likewise the index of the next level.
    StartLevel(game, 2);
    Speak(game, Voice::Good);
    EXPECT_TRUE(game.Shows("Level 3") && game.Shows("Round: 1/3") && game.Shows("Round 1 - get ready"));
    EXPECT_TRUE(GameManager::Instance()->steps->roomHalloween->IsActiveSelf());
    game.SnapshotAfter(1, "win-1-waiting");

    game.WaitForText("Polite Vampire");
    game.SnapshotAfter(1.2f, "win-2-sample");
    EXPECT_TRUE(game.Playing("vampire"));
    EXPECT_FALSE(game.Find("Scores"));

    game.WaitForText("Get ready to copy");
    game.SnapshotAfter(1.2f, "win-3-countdown");
    // The countdown is on screen but no take has begun; 3.3 s later the microphone must be
    // running.
    EXPECT_EQ(game.microphone.takes, 0);
    game.SnapshotAfter(3.3f, "win-4-recording");
    EXPECT_TRUE(game.microphone.IsRunning());

    game.WaitFor("PopupScore");
    game.SnapshotAfter(1.3f, "win-5-score");
    EXPECT_GT(Hud().PlayerTotalScore(), 90);
    // The player is scored before the bots, so the first bot still has nothing at this point.
    EXPECT_EQ(Hud().GetBotTotalScore(0), 0);
    EXPECT_TRUE(game.RunUntil([&] { return game.Playing("vampire_") != nullptr; }))
        << "no bot played a recorded imitation";
    game.SnapshotAfter(1, "win-6-bot");

    game.WaitFor("ResultIntro/Win");
    game.SnapshotAfter(0.8f, "win-7-intro");
    // Coins and the unlocked level are already saved during the intro, before the result is shown.
    // The same 50 after leaving shows that the result screen does not pay a second time.
    EXPECT_EQ(LogicAPI::Coin(), 50);
    EXPECT_EQ(GameProgress::HighestUnlockedLevel(), 3);

    PlayToResult(game, Voice::Good);
    game.SnapshotAfter(3, "win-8-result");
    EXPECT_TRUE(game.Shows("YOU WIN!") && game.Find("Ranking_Item_0/You") && game.Find("Ranking_Item_3"));
    EXPECT_FALSE(game.Find("CustomRoom"));

    game.Tap("PopupResult/Next");
    game.ExpectCleanMenu();
    EXPECT_EQ(LogicAPI::Coin(), 50);
    EXPECT_TRUE(MenuFlow::ConsumeOpenLevelSelect());
    EXPECT_TRUE(MenuFlow::ConsumeShowOneVsOneUnlock());
    EXPECT_THAT(game.LevelEvents(), ElementsAre("start_level", "end_level"));
    game.RunFor(1);
    EXPECT_TRUE(LoadingManager::Instance()->IsShowing()) << "the level select takes it down";
}

TEST(GameManager, SilenceLosesTheLevel) {
    Game game;
    // No voice is set before this match, so the first round is recorded in silence.
    StartLevel(game, 4);
    EXPECT_TRUE(GameManager::Instance()->steps->roomNormal->IsActiveSelf());
    game.WaitFor("PopupSoundSample");
    game.SnapshotAfter(1, "loss-1-sample");
    game.WaitForText("Got it!");
    game.SnapshotAfter(0.5f, "loss-2-recorded");
    game.WaitFor("PopupScore");
    game.SnapshotAfter(1.4f, "loss-3-score");
    game.WaitFor("ResultIntro/Lose");
    game.SnapshotAfter(0.8f, "loss-4-intro");

    PlayToResult(game, Voice::Silent);
    game.SnapshotAfter(1, "loss-5-result");
    // The player's row is the last of the four, where the winning test finds it first.
    EXPECT_TRUE(game.Shows("YOU LOSE") && game.Shows("+15") && game.Find("Ranking_Item_3/You"));

    game.Tap("CustomRoom");
    game.ExpectCleanMenu();
    EXPECT_EQ(LogicAPI::Coin(), 15);
    EXPECT_EQ(GameProgress::HighestUnlockedLevel(), 0);
    // The button pressed on the result decides the request left for the menu, so only the custom
    // room may be asked for here.
    EXPECT_TRUE(MenuFlow::ConsumeOpenCustomRoom());
    EXPECT_FALSE(MenuFlow::ConsumeOpenLevelSelect() || MenuFlow::ConsumeShowOneVsOneUnlock());
}

// Its waveform looks as full as a good take's, so the log has to say why it scores nothing: once in each match.
TEST(GameManager, ATakeTooQuietToCountIsToldOfOnceAMatch) {
    Game game;
    int told = 0;
    // The good match in between must add no message, and the second quiet one must add its own:
    // the expected count runs 1, 1, 2. Since a match has several rounds, this also catches a
    // message repeated in each of them.
    for (const Voice voice : {Voice::Quiet, Voice::Good, Voice::Quiet}) {
        StartLevel(game, 0);
        PlayToResult(game, voice);
        EXPECT_EQ(Hud().PlayerTotalScore() == 0, voice == Voice::Quiet);
        told += voice == Voice::Quiet;
        EXPECT_EQ(game.log.Count("below the level that counts as a voice"), told);
        game.Tap(voice == Voice::Quiet ? "PopupResult/Retry" : "PopupResult/Next");
        game.ExpectCleanMenu();
    }
}

// A microphone seldom records at the sample's rate, and a take heard at its own rate loses a few points.
TEST(GameManager, HearsATakeAtTheRateOfItsSample) {
    Game game;
    Assets::Register<AudioClip>("tune.wav", [] { return Tones({{0.3}, {0.5, 180}, {0.3}, {0.7, 240}, {0.2}}, 22050); });
    // Level index 0 loads "Levels/1", so this replaces the first level with a single round against
    // one easy bot.
    Assets::Register<LevelData>("Levels/1", [] { return LevelData{.sampleRefs = {"tune.wav"}, .easyBotCount = 1}; });
    game.microphone.rates = {48000, 48000};
    StartLevel(game, 0);
    PlayToResult(game, Voice::Good);
    // The kept clip still has the microphone's 48000 although the sample has 22050, so any
    // matching of rates for the score must leave the recording as it was.
    EXPECT_EQ(GameManager::Instance()->steps->voiceManager->RecordedClip()->frequency, 48000);
    EXPECT_EQ(Hud().PlayerTotalScore(), 100);
}

TEST(GameManager, AVersusMatchUsesTheLineUpAndSavesNoLevel) {
    Game game;
    GameSession& session = *MatchTables::Shared().session;
    // A campaign level other than the versus one. The match has to show "Level 2", from the index
    // 1 given to StartVersus, and not "Level 9".
    session.SelectLevel(8);
    session.SetRoster({1, CharacterAvatarDatabase::Shared()->Count(), {{"Sir Honk", 3}}});
    StartVersus(game, 1);
    game.SnapshotAfter(0.6f, "versus-1-banner");
    EXPECT_TRUE(game.Find("VersusIntro"));
    EXPECT_EQ(GameManager::Instance()->steps->versusIntro->botNameText->text, "Sir Honk");
    // The line-up serves one match: it is emptied once the match has taken it over, so it cannot
    // leak into the next.
    EXPECT_EQ(session.Roster().Count(), 0);
    game.SnapshotAfter(2, "versus-2-stage");
    EXPECT_TRUE(game.Shows("Level 2") && game.Shows("Topic: Viral Memes"));

    PlayToResult(game, Voice::Good);
    game.SnapshotAfter(3, "versus-3-result");
    game.Tap("Double");
    game.ExpectCleanMenu();
    EXPECT_EQ(LogicAPI::Coin(), 100);
    EXPECT_EQ(GameProgress::HighestUnlockedLevel(), 0);
    EXPECT_TRUE(MenuFlow::ConsumeAutoStartOneVsOne());
    // A versus match sends no "start_level", so its end event is the only name that LevelEvents
    // picks up.
    EXPECT_THAT(game.LevelEvents(), ElementsAre("end_level_vs"));
}

TEST(GameManager, LeavingInAnyPhaseIsClean) {
    Game game;
    // Looked up on each call, because every phase below runs in a new match with its own
    // GameManager and bots.
    const auto steps = [] { return GameManager::Instance()->steps; };
    const auto bot = [] { return GameManager::Instance()->botSpawner->SpawnedBots().front(); };
    // Each entry pairs a name for the trace with a condition that first holds in that phase.
    // "waiting" holds at once, so the match is left right after it starts.
    const std::pair<const char*, std::function<bool()>> phases[] = {
        {"waiting", [] { return true; }},
        {"sample", [&] { return steps()->popupSoundSample->IsPlaying(); }},
        {"close-up",
         [&] {
             // The close-up is recognised by what is absent: the round has its sample, but neither
             // the scores nor the sample popup is showing.
             return GameManager::Instance()->CurrentSample() && !game.Find("Scores") && !game.Find("PopupSoundSample");
         }},
        {"countdown", [&] { return steps()->popupPlayerRecord->IsCountingDown(); }},
        {"recording", [&] { return game.microphone.IsRunning(); }},
        {"walk", [&] { return steps()->playerMovement->IsMoving(); }},
        {"playback", [&] { return steps()->voiceManager->IsPlaying(); }},
        {"count-up", [&] { return steps()->popupScore->ShownScore() > 0; }},
        {"roses", [&] { return Hud().PlayerTotalScore() > 0; }},
        {"bot's voice", [&] { return bot()->Voice().audioSource->IsPlaying(); }},
        {"bot's score", [&] { return Hud().GetBotTotalScore(0) > 0; }},
    };
    Speak(game, Voice::Good);
    for (const auto& [name, reached] : phases) {
        SCOPED_TRACE(name);
        StartLevel(game, 0);
        ASSERT_TRUE(game.RunUntil(reached));
        game.Tap("Hud/Home");
        game.Tap("PopupBackHome/Leave");
        game.ExpectCleanMenu();
    }
    EXPECT_TRUE(GameProgress::HasReturnedHome());
    // Leaving pays nothing, even in the late phases where the player or a bot already has points.
    EXPECT_EQ(LogicAPI::Coin(), 0);
}

// As when another dialog took the player home while the first one's ad was still up.
TEST(GameManager, AHomeDialogWhoseAdEndsAfterLeavingStaysShut) {
    Game game(AdMode::Normal);
    StartLevel(game, 0);
    game.Tap("Hud/Home");
    ASSERT_TRUE(game.RunUntil([&] { return game.Services().screen.Fullscreen().has_value(); }, 6));
    GameManager::Instance()->ReturnToMenu();
    // The ad ends only now, with the match already gone. A dialog that still opened would stop
    // time, so the scale of 1 after ten seconds shows that it stayed shut.
    game.Services().screen.CloseFullscreen();
    game.RunFor(10);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(GameManager, DialogsPauseTheMatchAndLeaveNothingOverIt) {
    Game game;
    StartLevel(game, 3);
    for (const auto& [open, close] :
         {std::pair("Hud/Home", "Stay"), std::pair("Hud/RemoveAds", "PopupRemoveAds/Close")}) {
        game.WaitForText("Get ready to copy");
        const int takes = game.microphone.takes;
        game.Tap(open);
        // Ten seconds are far more than the countdown needs, so an unchanged number of takes shows
        // that the match stood still.
        game.SnapshotAfter(10, std::string("dialog-") + open);
        EXPECT_EQ(game.microphone.takes, takes);

        game.Tap(close);
        game.RunFor(0.5f);
        EXPECT_TRUE(game.Find("PopupPlayerRecord") && game.CanTap("Hud/Home"));
        EXPECT_FALSE(game.Find("Popups/Shadow"));
        // Plays on past this recording, so that the second dialog waits for the next round's
        // countdown instead of finding the same one again.
        game.WaitFor("PopupScore");
    }
}

TEST(GameManager, PlaysOnWithoutAMicrophone) {
    Game game;
    game.microphone.Deny();
    StartLevel(game, 0);
    game.WaitForText("The microphone is not working");
    game.SnapshotAfter(0.5f, "no-microphone");
    game.WaitFor("PopupScore");
    // A refused take brings up no score for the player, so the first score popup has to belong to
    // the bot, which is playing its voice at that time.
    EXPECT_TRUE(GameManager::Instance()->botSpawner->SpawnedBots().front()->IsPlaying()) << "a refused take was scored";

    game.microphone.permitted = true;
    // Permission is back but the microphone fails to start. Unlike the refused take, these are
    // scored, and each logs 0/100, which makes two for the rest of the match.
    game.microphone.starts = false;
    PlayToResult(game, Voice::Good);
    EXPECT_EQ(game.log.Count("Voice score: 0/100"), 2);
    EXPECT_TRUE(game.Shows("YOU LOSE"));
}

TEST(GameManager, ARoundWhoseSampleIsMissingScoresNothing) {
    Game game;
    // Nothing is registered as "gone.wav", so the round has no sample. It is still played: the
    // popup is skipped, the recording gets 30 seconds, and the bot scores while the player stays
    // at 0.
    Assets::Register<LevelData>("Levels/1", [] { return LevelData{.sampleRefs = {"gone.wav"}, .easyBotCount = 1}; });
    StartLevel(game, 0);
    PlayToResult(game, Voice::Good);
    EXPECT_TRUE(game.log.Has("GameManager: round 1 không có sound sample, bỏ qua popup."));
    EXPECT_TRUE(game.log.Has("Starting voice recording for 30 seconds."));
    EXPECT_EQ(Hud().PlayerTotalScore(), 0);
    EXPECT_GT(Hud().GetBotTotalScore(0), 0);
}

TEST(GameManager, WithoutAMenuItStaysOrStartsOver) {
    Game game;
    StartLevel(game, 0);
    // A handle rather than a reference, because the object is destroyed when the match starts over
    // and the handle then turns false.
    const Handle<MatchExits> exits = GameManager::Instance()->exits;
    exits->menuSceneName.clear();

    // Stands for a paused match. The sample popup can only come up if ReturnToMenu sets time going
    // again, although there is no menu to go to.
    Time::SetScale(0);
    exits->ReturnToMenu();
    game.WaitFor("PopupSoundSample");
    EXPECT_FALSE(GameProgress::HasReturnedHome());

    // With no level select to reach, the match starts over from round 1 and leaves no request
    // behind for a menu.
    exits->ReturnToLevelSelect();
    game.WaitForText("Round 1 - get ready");
    EXPECT_FALSE(exits);
    EXPECT_FALSE(MenuFlow::ConsumeOpenLevelSelect());
}

TEST(GameManager, TheHomeDialogWaitsForItsAdAndStillPauses) {
    Game game(AdMode::Normal);
    StartLevel(game, 0);
    game.Tap("Hud/Home");
    ASSERT_TRUE(game.RunUntil([&] { return game.Services().screen.Fullscreen().has_value(); }, 6));
    EXPECT_FALSE(game.Find("PopupBackHome"));

    // The scripted ad closes after 4 seconds, and only then does the dialog appear. It must still
    // stop time, which the next ten seconds check before "Stay" lets the match go on to its
    // recording.
    game.WaitFor("PopupBackHome");
    game.RunFor(10);
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Stay");
    game.WaitForText("Go! Make the sound!");
    game.SnapshotAfter(1, "ads-1-recording");
}

TEST(GameManager, OnlyAnAdWatchedToItsEndDoublesTheCoins) {
    Game game(AdMode::Normal);
    StartLevel(game, 3);
    PlayToResult(game, Voice::Good);
    game.SnapshotAfter(3, "ads-2-result");

    // Closed after 1 second, the ad earns nothing, and the 20 seconds that follow leave room for a
    // late reward to show up. The button can still be used again, and 6 seconds are enough to turn
    // 50 into 100.
    game.Services().SetAdScript({.closeAfter = 1});
    game.Tap("Double");
    game.RunFor(20);
    EXPECT_EQ(LogicAPI::Coin(), 50);

    game.Services().SetAdScript({.closeAfter = 6});
    game.Tap("Double");
    game.WaitForScene("Menu");
    EXPECT_EQ(LogicAPI::Coin(), 100);
}

TEST(GameManager, BuyingTheOfferTakesItsButtonAwayAndResumes) {
    Game game(AdMode::Normal);
    game.Services().store.script.purchase = StoreStandIn::Script::Purchase::Approve;
    StartLevel(game, 0);
    game.Tap("Hud/RemoveAds");
    game.Tap("PopupRemoveAds/Buy");
    // Reaching the sample popup shows that the match runs again after the purchase without the
    // dialog being closed by hand.
    game.WaitFor("PopupSoundSample");
    EXPECT_FALSE(game.Find("Hud/RemoveAds"));
}

// One match set-up and the interruptions expected in it. The level number counts from 1, and
// teaBreak is the text the log must contain, or null when no break may come.
struct BreaksCase {
    const char* name;
    int levelNumber, rounds, levelStartShowAds;
    bool firstRun, oneVsOne;
    const char* teaBreak;
    bool asksForRating, resultAd;
};

struct MatchBreaksTest : testing::TestWithParam<BreaksCase> {};

TEST_P(MatchBreaksTest, ComeWhenTheyAreDue) {
    const BreaksCase& expected = GetParam();
    Game game(AdMode::Normal);
    VoctoAdsConfig::level_start_show_ads = expected.levelStartShowAds;
    VoctoAdsConfig::tea_break_5_round_ads_mode = 2;
    // Has to come before the match starts, as the whole match is meant to run as the player's
    // first.
    if (expected.firstRun) FtueSessionFlow::BeginFirstMatch();

    const std::vector<std::string> samples(expected.rounds, "sounds/samples/cat.wav");
    const auto level = [=] { return LevelData{.sampleRefs = samples, .easyBotCount = 1}; };
    // The level is registered under its number counting from 1, while StartLevel takes an index,
    // hence the subtraction below: level 7 is "Levels/7" and index 6.
    Assets::Register<LevelData>(expected.oneVsOne ? "Versus/1" : "Levels/" + std::to_string(expected.levelNumber),
                                level);
    expected.oneVsOne ? StartVersus(game, 0) : StartLevel(game, expected.levelNumber - 1);
    PlayToResult(game, Voice::Good);

    // At most one break is allowed in a match, however many rounds it has.
    EXPECT_EQ(game.log.Count("tea break sau round"), expected.teaBreak ? 1 : 0);
    EXPECT_TRUE(!expected.teaBreak || game.log.Has(expected.teaBreak));
    EXPECT_EQ(World::SceneRoot().Find("PopupRateUs") != nullptr, expected.asksForRating);
    EXPECT_EQ(game.log.Has("hiện quảng cáo trước màn kết quả"), expected.resultAd);
    EXPECT_EQ(Time::Scale(), 1);

    game.Tap("PopupResult/Next");
    // A first run leads to the level select even though it is a versus match; an ordinary versus
    // match does not.
    EXPECT_EQ(MenuFlow::ConsumeOpenLevelSelect(), expected.firstRun || !expected.oneVsOne);
    EXPECT_FALSE(FtueSessionFlow::IsFirstMatch());
}

// Tea breaks need a level above the threshold, while the result ad already comes at it: level 1
// with threshold 1 gets only the ad, level 2 gets both, and level 2 with threshold 3 gets neither.
// Two rounds are too few for a break, and with five it comes after the second. Versus ignores the
// threshold for its break and has no result ad; a first run has no interruptions.
const BreaksCase breaksCases[] = {
    {"AtTheThreshold", 1, 3, 1, false, false, nullptr, true, true},
    {"AboveIt", 2, 3, 1, false, false, "round 1/3, level 2, mode=1", false, true},
    {"BelowIt", 2, 3, 3, false, false, nullptr, false, false},
    {"FiveRounds", 7, 5, 1, false, false, "round 2/5, level 7, mode=2", true, true},
    {"TwoRounds", 6, 2, 1, false, false, nullptr, false, true},
    {"Versus", 1, 3, 3, false, true, "round 1/3, level 1, mode=1", false, false},
    {"FirstRun", 1, 3, 1, true, true, nullptr, false, false},
};
// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(, MatchBreaksTest, testing::ValuesIn(breaksCases), [](const auto& c) { return c.param.name; });

}  // namespace
}  // namespace gabblo
