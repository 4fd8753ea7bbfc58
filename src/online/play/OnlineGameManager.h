#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "match/effects/ResultIntroFx.h"
#include "match/popups/PopupBackHome.h"
#include "match/result/PopupResult.h"
#include "online/play/OnlineRounds.h"
#include "online/play/SeatKeeper.h"

namespace gabblo {

/// Directs the match that `OnlineMatchContext` holds: starts it, resumes it when the connection drops, shows its
/// result and leaves it. Every score and rank is the server's.
class OnlineGameManager : public SceneSingleton<OnlineGameManager> {
public:
    static constexpr char SceneName[] = "OnlinePlay";

    std::string menuSceneName = "Menu";

    /// After a pause this long the connection is not trusted, and the seat is resumed on a new one.
    float proactiveReconnectSeconds = 10;
    float connectionLostSeconds = 2;  ///< real time for which the player is told so

    Handle<RoundSteps> steps;
    Handle<OnlineCast> cast;
    Handle<OnlineRounds> rounds;
    Handle<SeatKeeper> seatKeeper;
    Handle<ResultIntroFx> resultIntroFx;
    Handle<PopupResult> popupResult;
    Handle<PopupBackHome> popupBackHome;
    Template statusTemplate;  ///< an overlay with one label

    Event<> onAllRoundsFinished;

    /// Null between rounds.
    const AudioClipPtr& CurrentSample() const { return rounds->CurrentSample(); }

    void ShowBackHomePopup();

    // Each gives up the seat, and goes to the menu after an interstitial.
    void ReturnToMenu() { LeaveOnline(); }
    void GoToNextLevel() { LeaveOnline(); }
    void RetryLevel() { LeaveOnline(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnCommandReceived(RoomCommand command, const Json& data);
    Task<> RunIntroThenRounds();
    Task<> RunToTheEnd();
    Task<> ShowFinalResult();
    void StopRoundFlow();

    bool CanResume() const;
    void OnDisconnected();
    void BeginReconnect();
    void ApplyResume(const Json& snapshot);
    Task<> SitOutRound(int round);
    Task<> LoseMatch();
    void ShowStatusLabel(std::string text);
    void HideStatusLabel();

    void LeaveOnline();
    void EndMatch();
    void LoadMenu();

    Routine roundsRoutine;
    Handle<Object> statusOverlay;
    std::optional<std::chrono::system_clock::time_point> pausedAtUtc;
    bool leaving = false;
    bool bannerHidden = false;
    Subscription commands, disconnects;
};

}  // namespace gabblo
