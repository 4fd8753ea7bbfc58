/*
 * Prepares a match and shows the lobby or versus popup before the play scene loads. Challenge
 * levels run from BeginMatch to OpenLobby and bot duels to OpenVersus; both load the level, draw
 * the bots into the session's roster and end in StartPlayScene. An online search opens the versus
 * popup first, waits for the room to announce a match, fills in the opponent and ends in
 * LoadOnlinePlay. IsBusy keeps a second start from running over the first, and cancelling brings
 * the hidden menu back.
 */
#include "menu/matchmaking/MatchmakingController.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/save/FtueSessionFlow.h"
#include "core/save/LogicAPI.h"
#include "engine/scene/Scenes.h"
#include "match/data/MenuFlow.h"
#include "menu/matchmaking/MatchLaunch.h"
#include "online/OnlineMatchContext.h"
#include "online/OnlineProfile.h"
#include "online/RoomClient.h"
#include "online/lobby/PopupNotification.h"
#include "ui/overlays/LoadingManager.h"
#include "ui/overlays/ToastManager.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {
namespace {

constexpr char tag[] = "MatchmakingController";
constexpr char ftueTopicId[] = "Viral meme";
constexpr float toastSeconds = 2.5f;

constexpr char noSession[] = "MatchmakingController: chưa gán GameSession.";
constexpr char noCatalogue[] = "MatchmakingController: chưa gán CharacterAvatarDatabase.";
constexpr char noPlayScene[] = "MatchmakingController: chưa đặt Play Scene Name.";

// Hands the condition back and logs only when it is false. Chained with &&, the checks stop at the
// first that fails, so one attempt logs one warning.
bool Require(bool holds, std::string_view warning) {
    if (!holds) Log::Write(Log::Level::Warning, warning);
    return holds;
}

}  // namespace

void MatchmakingController::OnStart() {
    // Asked for first: when it is set, the topic is not cleared here and the other request is not
    // consumed.
    if (MenuFlow::ConsumeAutoStartOneVsOne()) return PlayOneVsOne();

    if (session) session->ClearTopic();
    if (MenuFlow::ConsumeAutoStartMatch()) PlayNext();
}

// The two loading flags cover the time spent in co_await, when no popup is open yet and a second
// tap would otherwise get through.
bool MatchmakingController::IsBusy() const {
    return isLoadingLevel || isLoadingPopup || (popup && popup->IsOpen()) || (versusPopup && versusPopup->IsOpen());
}

template <class T>
Task<Handle<T>> MatchmakingController::LoadPopup() {
    isLoadingPopup = true;
    const Handle<T> loaded = co_await ManagerPopup::ShowPopup<T>();
    isLoadingPopup = false;
    co_return loaded;
}

// Gives a null level on failure, after logging it, and leaves the next step to the caller:
// OpenLobby goes on without a lobby, while OpenVersus gives the match up.
Task<LevelPtr> MatchmakingController::AwaitLevel(AssetHandle<LevelData> load, std::string description) {
    isLoadingLevel = true;
    co_await load;
    isLoadingLevel = false;
    if (!load.Result()) Log::Warning("{0}: tải {1} thất bại. {2}", tag, description, load.Error());
    co_return load.Result();
}

// Challenge levels

bool MatchmakingController::BeginMatch(int levelIndex, Action onCancelled, Action onSkipped) {
    // Busy counts as handled, because on false the caller starts the play scene itself, over the
    // lobby that is already being prepared.
    if (IsBusy()) return true;
    if (!Require(session != nullptr, noSession) || !Require(avatarDatabase != nullptr, noCatalogue) ||
        !Require(!playSceneName.empty(), noPlayScene)) {
        return false;
    }

    AssetHandle<LevelData> load = session->LoadLevelAsync(levelIndex);
    if (!load.IsValid()) {
        Log::Warning("{0}: level {1} chưa có AssetReference hợp lệ.", tag, levelIndex);
        return false;
    }
    Run(OpenLobby(levelIndex, std::move(load), std::move(onCancelled), std::move(onSkipped)));
    return true;
}

Task<> MatchmakingController::OpenLobby(int levelIndex, AssetHandle<LevelData> load, Action onCancelled,
                                        Action onSkipped) {
    const LevelPtr level = co_await AwaitLevel(std::move(load), fmt::format("LevelData {}", levelIndex));
    const int botCount = level ? level->TotalBotCount() : 0;
    if (botCount > 0) popup = co_await LoadPopup<MatchmakingPopup>();
    // With no level, no bots or no popup there is no lobby to show, so the player goes straight
    // on, through onSkipped if the caller gave one.
    if (botCount == 0 || !popup) co_return onSkipped ? onSkipped() : StartPlayScene();

    // Undoes the start: the drawn roster, the loaded level and the hidden menu. The caller is told
    // last, when all that is done; from level select this opens the list of levels again.
    const auto cancel = [this, onCancelled] {
        session->ClearRoster();
        session->ReleaseLevel();
        SetMenuVisible(true);
        Invoke(onCancelled);
    };
    SetMenuVisible(false);
    popup->Show(Player(), DrawBots(levelIndex, botCount), Guard([this] { StartPlayScene(); }), Guard(cancel));
}

void MatchmakingController::PlayNext() {
    if (IsBusy() || !Require(session != nullptr, noSession)) return;

    session->ClearTopic();
    // Stops before AdvanceLevel would be called with a count of 0.
    if (!Require(session->LevelCount() > 0, "MatchmakingController: GameSession hoặc LevelDatabase trống.")) return;

    const int levelIndex = GameProgress::AdvanceLevel(session->LevelCount());
    session->SelectLevel(levelIndex);
    if (!BeginMatch(levelIndex)) StartPlayScene();
}

// One-versus-one against a bot

bool MatchmakingController::CanPlayOneVsOne() const {
    // An empty match list has to fail here, since PlayOneVsOne takes its index from the count and
    // reads that entry at once.
    return Require(HasTopics(), "MatchmakingController: chưa gán TopicDatabase hoặc danh sách topic rỗng.") &&
           Require(matchDatabase && matchDatabase->Count() > 0,
                   "MatchmakingController: chưa gán VersusMatchDatabase hoặc lịch trận rỗng.") &&
           Require(session != nullptr, noSession) && Require(avatarDatabase != nullptr, noCatalogue) &&
           Require(nameDatabase != nullptr, "MatchmakingController: chưa gán BotNameDatabase.") &&
           Require(!playSceneName.empty(), noPlayScene);
}

void MatchmakingController::PlayOneVsOne() {
    if (IsBusy() || !CanPlayOneVsOne()) return;

    const int matchIndex = GameProgress::PeekNextVersusMatch(matchDatabase->Count());
    // Warnings count matches from 1, so index 0 is logged as match 1.
    const int number = matchIndex + 1;
    const auto& [topicId, levelRef] = matchDatabase->matches[matchIndex];
    if (levelRef.empty()) return Log::Warning("{0}: trận {1} thiếu entry hoặc LevelData.", tag, number);

    // The entry and its topic are checked before the session is touched, so a faulty entry leaves
    // the session's selection as it was.
    const int topicIndex = topicDatabase->IndexOfTopic(topicId);
    if (topicIndex < 0) {
        return Log::Warning("{0}: trận {1} có topicId '{2}' không khớp TopicDatabase.", tag, number, topicId);
    }

    session->SelectVersusMatch(levelRef, matchIndex, matchDatabase->Count(),
                               topicDatabase->entries[topicIndex].displayName);
    // The selection reports nothing back here, so IsOneVsOne tells whether the session took the
    // match.
    if (!session->IsOneVsOne()) return Log::Warning("{0}: GameSession từ chối trận {1}.", tag, number);

    AssetHandle<LevelData> load = session->LoadTopicLevelAsync();
    if (!load.IsValid()) {
        Log::Warning("{0}: trận {1} không load được LevelData.", tag, number);
        // A plain return is not enough any more, as the session already holds this match and its
        // topic.
        return AbandonVersus();
    }
    Run(OpenVersus(matchIndex, topicIndex, std::move(load)));
}

// The guided duel has a fixed topic and a level of its own, and is entered as match 0 of 1, apart
// from the schedule. False means that no match was started.
bool MatchmakingController::PlayFtueOneVsOne() {
    if (IsBusy() || !session || !topicDatabase || !avatarDatabase || !nameDatabase) return false;
    if (ftueLevelRef.empty()) {
        Log::Error("MatchmakingController: chưa gán LevelData cho trận hướng dẫn.");
        return false;
    }
    const int topicIndex = topicDatabase->IndexOfTopic(ftueTopicId);
    if (topicIndex < 0) {
        Log::Error("MatchmakingController: không tìm thấy topic Viral meme.");
        return false;
    }

    // Set only after the checks above have passed; from here on a failed start must go through
    // AbandonVersus, which ends it again. While it is set, the versus popup cannot be cancelled by
    // the player, the match is not stored as played and the scene starts without an ad.
    FtueSessionFlow::BeginFirstMatch();
    session->SelectVersusMatch(ftueLevelRef, 0, 1, topicDatabase->entries[topicIndex].displayName);
    AssetHandle<LevelData> load = session->LoadTopicLevelAsync();
    if (!load.IsValid()) {
        AbandonVersus();
        return false;
    }
    Run(OpenVersus(0, topicIndex, std::move(load)));
    return true;
}

Task<> MatchmakingController::OpenVersus(int matchIndex, int topicIndex, AssetHandle<LevelData> load) {
    const int number = matchIndex + 1;
    const LevelPtr level = co_await AwaitLevel(std::move(load), fmt::format("trận {}", number));
    if (!level) {
        Log::Warning("{0}: trận {1} thiếu LevelData sau khi tải.", tag, number);
        co_return AbandonVersus();
    }
    const int botCount = level->TotalBotCount();
    // There must be at least one bot for front() below. Without one the versus screen is skipped,
    // but the match still starts.
    if (botCount < 1) {
        Log::Warning("{0}: trận {1} không có bot.", tag, number);
        co_return StartPlayScene();
    }
    if (botCount > 1) Log::Warning("{0}: trận {1} có {2} bot, không phải 1.", tag, number, botCount);

    versusPopup = co_await LoadPopup<VersusPopup>();
    if (!versusPopup) co_return AbandonVersus();

    VersusPopup::Setup setup = BuildVersusSetup();
    // All the bots go into the roster, but the card shows only the first.
    setup.opponent = DrawBots(matchIndex, botCount).front();
    setup.winnerTopicIndex = topicIndex;
    setup.allowCancel = !FtueSessionFlow::IsFirstMatch();
    setup.onCancelled = Guard([this] { AbandonVersus(); });
    setup.onReady = Guard([this, matchIndex] {
        // Stored when the popup is ready and not when it opens, so a cancelled match does not
        // count as played. The guided match is left out, because its index 0 is not a place in the
        // schedule.
        if (!FtueSessionFlow::IsFirstMatch()) GameProgress::SetLastPlayedVersusMatch(matchIndex);
        StartPlayScene();
    });
    SetMenuVisible(false);
    versusPopup->Show(std::move(setup));
}

void MatchmakingController::AbandonVersus() {
    FtueSessionFlow::EndFirstMatch();
    session->ClearRoster();
    session->ClearTopic();
    SetMenuVisible(true);
}

// The online quick match

void MatchmakingController::PlayOnlineSearch() {
    if (IsBusy()) return;
    if (Require(HasTopics() && nameDatabase && avatarDatabase,
                "MatchmakingController: thiếu TopicDatabase, BotNameDatabase hoặc CharacterAvatarDatabase.")) {
        Run(SearchOnline());
    }
}

Task<> MatchmakingController::SearchOnline() {
    SetMenuVisible(false);
    versusPopup = co_await LoadPopup<VersusPopup>();
    if (!versusPopup) co_return SetMenuVisible(true);

    VersusPopup::Setup setup = BuildVersusSetup();
    // The player cannot cancel, but OnSearchFailed and CancelOnlineVersus call Cancel on the
    // popup, so onCancelled still has to withdraw the search and bring the menu back.
    setup.allowCancel = false;
    setup.waitForOpponent = true;
    setup.onReady = Guard([this] { OnOnlineVersusReady(); });
    setup.onCancelled = Guard([this] {
        search.Withdraw();
        SetMenuVisible(true);
    });
    versusPopup->Show(std::move(setup));
    // Begins only after the popup is shown, because a failure is answered by cancelling that
    // popup.
    search.Begin(Guard([this](RoomError error) { OnSearchFailed(error); }));
}

void MatchmakingController::OnSearchFailed(RoomError error) {
    // An error that arrives after the search has ended, or once a match is set, is out of date and
    // must not cancel the popup.
    if (!search.IsActive() || OnlineMatchContext::HasMatch()) return;

    const std::string reason = OnlinePayload::ErrorText(error);
    Log::Warning("MatchmakingController: tìm trận online thất bại: {}", reason);
    ToastManager::Show(reason, toastSeconds);
    versusPopup->Cancel();
}

void MatchmakingController::CancelOnlineVersus() {
    if (!search.IsActive()) return;

    ToastManager::Show(OnlinePayload::ErrorText(RoomError::Disconnected), toastSeconds);
    versusPopup->Cancel();
}

void MatchmakingController::RefuseOnlineMatch() {
    Log::Warning("MatchmakingController: trận online không chơi được, rời phòng.");
    RoomClient::Leave();
    // During a search this ends like any failed search, with a toast and a cancelled popup.
    // Outside one, as with a custom room, there is no versus popup to cancel, so a notification
    // gives the reason.
    if (search.IsActive()) return OnSearchFailed(RoomError::BadRequest);
    PopupNotification::Show(OnlinePayload::ErrorText(RoomError::BadRequest));
}

void MatchmakingController::ResolveOnlineVersus() {
    // If the search or its popup is already over, there is no screen left to show the opponent on,
    // so the search is withdrawn.
    if (!search.IsActive() || !versusPopup->IsRunning()) return search.Withdraw();

    const auto& seats = OnlineMatchContext::Seats();
    // Finds the first seat that is not the player's own: with seats 0 and 1 and MySeat at 0, that
    // is seat 1. If there is none, a blank seat is used, since the end iterator must not be read.
    const auto other = std::ranges::find_if(seats, [](auto& s) { return s.seat != OnlineMatchContext::MySeat(); });
    const OnlineSeat opponent = other == seats.end() ? OnlineSeat{} : *other;
    // A topic that is not in the database gives a negative index, which is raised to 0, so the
    // first topic is shown.
    versusPopup->SetOpponent({opponent.name, OnlinePayload::ResolveAvatar(*avatarDatabase, opponent.characterId)},
                             std::max(topicDatabase->IndexOfTopic(OnlineMatchContext::TopicId()), 0));
}

void MatchmakingController::OnOnlineVersusReady() {
    search.HandOver();
    // The match can end while the popup is still playing its reveal, so it is checked again before
    // loading.
    QuickMatchSearch::HasLiveMatch() ? LoadOnlinePlay() : ReturnFromOnline();
}

void MatchmakingController::LoadOnlinePlay() {
    LoadingManager::ShowLoadingOrRun(Guard([this] {
        // Checked once more when the overlay's callback runs. If the match is gone, no scene
        // follows to take the overlay down, so it is hidden here.
        if (QuickMatchSearch::HasLiveMatch()) {
            Scenes::Load(onlinePlaySceneName);
        } else {
            ReturnFromOnline();
            LoadingManager::HideIfAny();
        }
    }));
}

void MatchmakingController::ReturnFromOnline() {
    // A custom room match reaches LoadOnlinePlay without a versus popup, so the handle may be
    // empty.
    if (versusPopup) versusPopup->Hide();
    OnlineMatchContext::Clear();
    SetMenuVisible(true);
}

// What the starts share

std::vector<Contender> MatchmakingController::DrawBots(int levelIndex, int botCount) {
    // The roster is stored in the session first and the cards are made from that copy, so the
    // popup shows the same bots that the session holds.
    session->SetRoster(MatchRoster::Build(levelIndex, botCount, nameDatabase.get(), avatarDatabase.get()));
    std::vector<Contender> bots;
    for (const MatchRosterEntry& entry : session->Roster().entries) {
        bots.push_back({entry.displayName, avatarDatabase->GetAvatar(entry.modelIndex)});
    }
    return bots;
}

Contender MatchmakingController::Player() const {
    const std::string modelName = CharacterAvatarDatabase::ResolvePlayerModelName();
    const int index = avatarDatabase->IndexOfModel(modelName);
    // Tries the avatar of the chosen model, then the fallback. With neither, the card gets no
    // avatar; that is logged but does not stop the match.
    Sprite avatar = index >= 0 ? avatarDatabase->GetAvatar(index) : nullptr;
    if (!avatar) avatar = playerAvatarFallback;
    if (!avatar) {
        Log::Warning("{0}: Player Model Name \"{1}\" không khớp entry nào và chưa gán Player Avatar Fallback.", tag,
                     modelName);
    }
    return {GameSettings::PlayerName(), avatar};
}

VersusPopup::Setup MatchmakingController::BuildVersusSetup() const {
    // The topic spins only if there are at least two, as a single one leaves nothing to choose
    // between.
    VersusPopup::Setup setup{.player = Player(),
                             .rollNames = nameDatabase->BuildRandomNames(rollSampleCount),
                             .topics = topicDatabase->entries,
                             .spinTopic = topicDatabase->Count() > 1};
    const std::vector<int> models = avatarDatabase->BuildBotModelIndices();
    // An empty model list ends the loop at once, so Pick is not called on nothing. The draws are
    // independent, so an avatar can come up more than once.
    for (int i = 0; i < rollSampleCount && !models.empty(); ++i) {
        setup.rollAvatars.push_back(avatarDatabase->GetAvatar(Random::Pick(models)));
    }
    return setup;
}

void MatchmakingController::SetMenuVisible(bool visible) {
    for (Object* part : hideWhileMatching) part->SetActive(visible);
}

void MatchmakingController::StartPlayScene() const {
    FtueSessionFlow::IsFirstMatch() ? MatchLaunch::WithoutAd(playSceneName) : MatchLaunch::AfterAd(playSceneName);
}

}  // namespace gabblo
