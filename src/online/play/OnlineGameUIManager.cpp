/*
 * Wires the two buttons of the online HUD, and writes the server's totals and the opponents'
 * connection states into the score rows.
 */
#include "online/play/OnlineGameUIManager.h"

#include "base/Log.h"
#include "online/play/OnlineGameManager.h"
#include "store/PopupRemoveAds.h"

namespace gabblo {

void OnlineGameUIManager::OnCreate() {
    // The others play on, so the offer does not pause the match.
    btnRemoveAds->ActClick = [this] { PopupRemoveAds::Show(Guard([this] { CheckRemoveAds(); })); };
    btnBackHome->ActClick = [] {
        if (OnlineGameManager* director = OnlineGameManager::Instance()) director->ShowBackHomePopup();
    };
}

void OnlineGameUIManager::SetTotals(int playerTotal, std::span<const int> botTotals) {
    SetPlayerTotal(playerTotal);
    for (int i = 0; i < std::ssize(botTotals); ++i) {
        // A total whose row is not found is skipped, and the rest are still set.
        if (BotRow* row = FindRow(i)) SetTotal(*row, botTotals[i]);
    }
}

void OnlineGameUIManager::Mark(int botIndex, bool disconnected) {
    BotRow* row = FindRow(botIndex);
    // The exchange stores the new state and yields the old one, so a repeated mark stops here and
    // does not rename or dim the row again.
    if (!row || std::exchange(row->staysDimmed, disconnected) == disconnected) return;

    if (row->view) row->view->SetName(row->bot->DisplayName());
    if (row->highlight) row->highlight->SetDimmed(disconnected, false);
}

void OnlineGameUIManager::WarnOfMissingPlayerRow() const {
    Log::Warning("[OnlinePlay] chưa gán dòng điểm người chơi, không thể làm mờ khi đối thủ nói.");
}

}  // namespace gabblo
