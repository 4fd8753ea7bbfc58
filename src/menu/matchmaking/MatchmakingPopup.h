#pragma once

#include <vector>

#include "ads/layout/PopupSafeFit.h"
#include "menu/matchmaking/LobbySlotItem.h"
#include "menu/matchmaking/StagedPopup.h"

namespace gabblo {

/// The lobby before a challenge level. It stages a search around a line-up that is already drawn.
class MatchmakingPopup : public StagedPopup {
public:
    Handle<PopupSafeFit> safeFit;
    Template slotPrefab;  ///< puts a `LobbySlotItem` on its object
    Handle<Object> slotRoot;
    int maxSlots = 8;  ///< further bots are counted, but not drawn
    Handle<Label> statusText, counterText, roomCodeText;
    Handle<Image> progressFill;
    Handle<Object> spinner;

    std::string searchingFormat = "Searching for players...  {0}/{1}";
    std::string matchFoundText = "Match found!";
    std::string roomCodeFormat = "ROOM #{0}";
    std::string counterFormat = "{0}/{1} player";

    float searchStartDelay = 0.25f;
    float playerJoinDelay = 0.15f;
    float firstBotDelayMin = 0.55f;
    float firstBotDelayMax = 0.8f;
    float botJoinDelayMin = 0.5f;
    float botJoinDelayMax = 0.85f;
    float finalBotExtraDelay = 0.2f;
    float matchFoundHold = 0.5f;

    void Show(Contender player, std::vector<Contender> bots, Action onMatchFound, Action onCancelled);

protected:
    void OnCreate() override;

private:
    Task<> FillSeats(Contender player, std::vector<Contender> bots);
    void BuildSeats(int capacity);
    void Seat(int index, const Contender& who, int capacity);
    void ShowStatus(int seated, int capacity);
    Wait Pause(float seconds) const { return useUnscaledTime ? RealSeconds(seconds) : Seconds(seconds); }

    std::vector<Handle<LobbySlotItem>> slots;
    Tween progressTween;
};

}  // namespace gabblo
