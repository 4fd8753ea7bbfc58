/*
 * Drives an online match from scene start to result or loss. OnStart seats the cast, then runs the
 * rounds or first wins the connection back. Server commands go to `cast` or are kept for `rounds`,
 * whose flow runs as one routine. A lost connection stops that routine, and a fresh snapshot
 * decides where it starts again. Every way out passes through EndMatch, which sets `leaving` and
 * must run before the menu loads.
 */
#include "online/play/OnlineGameManager.h"

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "core/analytics/VoctoAnalytics.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"
#include "match/bots/BotVoiceMixerRuntime.h"
#include "online/OnlineMatchContext.h"
#include "online/RoomClient.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomConfig.h"
#include "ui/overlays/LoadingManager.h"

namespace gabblo {

using namespace OnlinePayload;
using Context = OnlineMatchContext;

namespace {

// What the result shows, so that the players' games can be compared.
void LogRanking(const std::vector<RankingEntry>& ranking) {
    std::string line;
    for (const RankingEntry& entry : ranking) {
        line += fmt::format("{}{} {}", line.empty() ? "" : ", ", entry.DisplayName, entry.Score);
    }
    Log::Info("[OnlinePlay] Final ranking: {}", line);
}

}  // namespace

void OnlineGameManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate must not subscribe; the same test below keeps it from ending the real instance's
    // match.
    if (!IsInstance()) return;

    steps->ShowRoom(false);
    steps->versusIntro->SetActive(false);
    steps->DressPlayer(CharacterAvatarDatabase::ResolvePlayerModelName());
    popupBackHome->onReturnToMenu = [this] { ReturnToMenu(); };

    // Subscribed before OnStart, so that commands arriving before the rounds run are already kept.
    commands = RoomClient::CommandReceived.Subscribe(std::bind_front(&OnlineGameManager::OnCommandReceived, this));
    disconnects = RoomClient::Disconnected.Subscribe([this] { OnDisconnected(); });
}

void OnlineGameManager::OnStart() {
    if (!IsInstance()) return;
    // Being offline is no reason to give up while the seat can still be resumed.
    if (!Context::HasMatch() || (!RoomClient::IsConnected() && !CanResume())) {
        Log::Warning("[OnlinePlay] Không có trận hoặc kết nối, trở về Menu.");
        EndMatch();
        return LoadMenu();
    }

    AdsManager::Instance()->HideBanner();
    bannerHidden = true;
    try {
        // Needed on both paths below, as ApplyResume works on a cast that is already seated.
        cast->SetUp();
    } catch (const std::exception& error) {
        // A match that this stage cannot seat is given up before anything of it shows, or the player would be stuck.
        Log::Error("{}", error.what());
        EndMatch();
        return LoadMenu();
    }
    if (RoomClient::IsConnected()) {
        roundsRoutine = Run(RunIntroThenRounds());
    } else {
        BeginReconnect();
    }
}

void OnlineGameManager::OnDisable() {
    if (!IsInstance()) return;

    // Covers a scene that is closed by some other way; after a normal exit the match has already
    // ended.
    if (!leaving) EndMatch();
    // The banner comes back only if this object hid it, and only once.
    AdsManager* ads = std::exchange(bannerHidden, false) ? AdsManager::Instance() : nullptr;
    if (ads) ads->ShowBanner();
}

void OnlineGameManager::OnDestroy() {
    if (IsInstance()) BotVoiceMixerRuntime::ClearAll();
}

void OnlineGameManager::OnCommandReceived(RoomCommand command, const Json& data) {
    if (command == RoomCommand::PlayerDisconnected || command == RoomCommand::PlayerReconnected) {
        // Presence is applied at once, whatever the round is doing.
        cast->SetConnected(GetInt(data, "seat", 0), command == RoomCommand::PlayerReconnected);
    } else {
        rounds->Keep(command, data);
    }
}

Task<> OnlineGameManager::RunIntroThenRounds() {
    if (Context::IsQuickMatch()) {
        // Up only now, so that it never covers the way out of a match that could not be set up.
        cast->BindVersusBanner();
        steps->versusIntro->SetActive(true);
        co_await Until([this] { return cast->AreVisualsSettled(); });
        // Bound a second time because the rival's avatar may not have been ready before the
        // visuals settled.
        cast->BindVersusBanner();
        co_await steps->versusIntro->Play();
    }
    co_await RunToTheEnd();
}

Task<> OnlineGameManager::RunToTheEnd() {
    // Waited for here as well, since a resumed match comes in without the intro.
    co_await Until([this] { return cast->AreVisualsSettled(); });
    co_await rounds->RunRounds();
    onAllRoundsFinished.Raise();
    // The last round can end here before the server's result has come.
    co_await Until([this] { return rounds->MatchResultData() != nullptr; });
    co_await ShowFinalResult();
}

Task<> OnlineGameManager::ShowFinalResult() {
    if (!Context::IsQuickMatch()) VoctoAnalytics::LogCountPlayerEnd();

    const Json& data = *rounds->MatchResultData();
    // Rank 1 alone is not a win: in a draw the flag overrides it. All of `data` is read before the
    // first wait, so nothing depends on it afterwards.
    MatchResult result{.isWin = !GetBool(data, "draw", false) && GetSeatInt(data, "ranks", Context::MySeat()) == 1,
                       .sortedEntries = cast->BuildRanking(data),
                       .onNextLevel = [this] { GoToNextLevel(); },
                       .onRetry = [this] { RetryLevel(); }};

    const Signal introOver;
    resultIntroFx->Play(result.isWin, introOver);
    co_await introOver;
    resultIntroFx->Hide();
    // Must come before the move below, which takes the entries away.
    LogRanking(result.sortedEntries);
    popupResult->Show(std::move(result));
}

// Run before a reconnect and at the end, so that an old flow never plays beside a new one.
void OnlineGameManager::StopRoundFlow() {
    roundsRoutine.Stop();
    rounds->Interrupt();
}

bool OnlineGameManager::CanResume() const {
    // Once the result is in, there is nothing left to resume.
    return !Context::ResumeToken().empty() && !rounds->MatchResultData();
}

void OnlineGameManager::OnDisconnected() {
    // A drop during a reconnect belongs to `seatKeeper`; starting over here would restart its
    // work.
    if (seatKeeper->IsReconnecting()) return;
    if (CanResume()) {
        BeginReconnect();
    } else {
        Run(LoseMatch());
    }
}

void OnlineGameManager::OnApplicationPause(bool paused) {
    const auto now = Time::WallClock();
    // Pausing stores the time and returning takes it out, so each absence is measured once. Away
    // from second 100 to 130 counts as 30.
    const auto since = std::exchange(pausedAtUtc, paused ? std::optional(now) : std::nullopt);
    const bool wasLongAway =
        !paused && since && now - *since >= std::chrono::duration<double>(proactiveReconnectSeconds);
    // After a long absence the connection is replaced without waiting for it to report a loss; a
    // short one changes nothing.
    if (!wasLongAway || seatKeeper->IsReconnecting() || !CanResume()) return;

    RoomClient::Disconnect();
    BeginReconnect();
}

void OnlineGameManager::BeginReconnect() {
    StopRoundFlow();
    ShowStatusLabel("Reconnecting...");
    seatKeeper->Begin([this](const Json* snapshot) {
        // A null snapshot means that the seat was not won back.
        if (snapshot) return ApplyResume(*snapshot);
        Run(LoseMatch());
    });
}

void OnlineGameManager::ApplyResume(const Json& snapshot) {
    // First, because the presence step reads the seats from the context.
    Context::ApplySnapshot(snapshot);
    cast->SetOpponentsEnabled(true);
    cast->ApplyPresenceOfSnapshot();
    cast->ApplyTotals(snapshot);
    HideStatusLabel();

    const int round = GetInt(snapshot, "round", 0);
    // A round that is still loading can be played from its start. One that is further on has run
    // without this player: in round 3 they wait for its end and then go on.
    if (GetString(snapshot, "phase") == loadingPhase) {
        rounds->RewindTo(round);
        roundsRoutine = Run(RunToTheEnd());
    } else {
        roundsRoutine = Run(SitOutRound(round));
    }
}

Task<> OnlineGameManager::SitOutRound(int round) {
    ShowStatusLabel("Waiting for next round...");
    co_await rounds->ResumeAfterRound(round);
    // Taken down before the rounds go on, or it would stay over them.
    HideStatusLabel();
    co_await RunToTheEnd();
}

// Runs apart from `roundsRoutine`, so the EndMatch inside it does not stop it.
Task<> OnlineGameManager::LoseMatch() {
    RoomClient::Disconnect();
    EndMatch();
    // Shown only after EndMatch, which takes down whatever label is up.
    ShowStatusLabel("Connection lost");
    co_await RealSeconds(connectionLostSeconds);
    LoadMenu();
}

void OnlineGameManager::ShowStatusLabel(std::string text) {
    // Keeps it to one label: "Waiting for next round..." replaces "Reconnecting..." rather than
    // covering it.
    HideStatusLabel();
    statusOverlay = Owner().Instantiate(statusTemplate, "OnlineStatus");
    statusOverlay->GetInChildren<Label>()->text = std::move(text);
}

void OnlineGameManager::HideStatusLabel() {
    if (!statusOverlay) return;
    statusOverlay->SetActive(false);
    // The handle is emptied along with it, so a second call finds nothing to do.
    std::exchange(statusOverlay, nullptr)->Destroy();
}

void OnlineGameManager::ShowBackHomePopup() {
    if (!leaving) popupBackHome->Show();
}

void OnlineGameManager::LeaveOnline() {
    if (leaving) return;
    // The room is left before the ad, which holds back only the menu.
    EndMatch();
    AdsManager::Instance()->ShowInterVocto(Guard([this] { LoadMenu(); }), true);
}

void OnlineGameManager::EndMatch() {
    // Set first, so that anything the steps below set off finds the match already ending.
    leaving = true;
    // Dropped before Leave, so a disconnect that it causes cannot begin a reconnect.
    commands.Reset();
    disconnects.Reset();
    seatKeeper->Stop();
    RoomClient::Leave();
    Context::Clear();
    HideStatusLabel();
    StopRoundFlow();
    popupBackHome->Hide();
}

void OnlineGameManager::LoadMenu() {
    // The menu must not inherit a changed time scale.
    Time::SetScale(1);
    // Takes a copy of the scene name instead of `this`, as the load may run after this object is
    // gone.
    LoadingManager::ShowLoadingOrRun([menu = menuSceneName] { Scenes::Load(menu); });
}

}  // namespace gabblo
