/*
 * Shows a `RoomConfig` as rows of buttons and reports the player's choices. `OnCreate` ties each
 * button to a setting and a value; a click goes through `Change`, which redraws by way of `Show`
 * and then raises `Changed`. Calling `Show` directly raises nothing, so settings from outside can
 * be displayed without being reported back.
 */
#include "online/lobby/OnlineConfigView.h"

#include <algorithm>

#include "base/Json.h"
#include "engine/ui/ShortcutKey.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

using OnlinePayload::PackIds;
using OnlinePayload::PackNames;

// The same mapping binds the buttons and marks them, so the two cannot disagree: button 1 stands
// for 3 seats in both.
int SlotsOfButton(int index) {
    return minRoomSeats + index;
}

int RoundsOfButton(int index) {
    return index == 0 ? 3 : 5;
}

}  // namespace

void OnlineConfigView::OnCreate() {
    for (int i = 0; i < std::ssize(slotButtons); ++i) Bind(*slotButtons[i], "maxSlots", SlotsOfButton(i));
    for (int i = 0; i < std::ssize(roundButtons); ++i) Bind(*roundButtons[i], "rounds", RoundsOfButton(i));
    for (int i = 0; i < std::ssize(packOptions); ++i) Bind(*packOptions[i], "packId", PackIds.at(i));
    Bind(*fillYes, "fillPlayers", true);
    Bind(*fillNo, "fillPlayers", false);
    packButton->ActClick = [this] { ShowPackList(!packList->IsActiveSelf()); };
    // While the list is open, Escape closes it rather than the popup around it.
    packButton->Owner().Add<ShortcutKey>().key = Key::Escape;
    // Brings the shortcut in line with the list's initial state. It must follow the line that adds
    // the `ShortcutKey`, which `ShowPackList` looks up.
    ShowPackList(packList->IsActiveSelf());
}

void OnlineConfigView::ShowPackList(bool shown) {
    packList->SetActive(shown);
    packButton->Owner().Get<ShortcutKey>()->SetEnabled(shown);
}

void OnlineConfigView::Bind(EasyButton& button, std::string setting, const Json& value) {
    button.ActClick = [this, setting = std::move(setting), value] {
        ShowPackList(false);
        Change(setting, value);
    };
}

void OnlineConfigView::Show(RoomConfig settings) {
    config = std::move(settings);
    const auto pack = std::ranges::find(PackIds, config.packId);
    const auto packIndex = pack == PackIds.end() ? 0 : pack - PackIds.begin();
    // Written back so that `ToConfig` gives the pack on display, not the unknown one.
    config.packId = PackIds[packIndex];
    packText->text = PackNames[packIndex];

    // A value that no button stands for leaves its row unmarked, as 4 rounds would.
    for (int i = 0; i < std::ssize(slotButtons); ++i) Mark(*slotButtons[i], config.maxSlots == SlotsOfButton(i));
    for (int i = 0; i < std::ssize(roundButtons); ++i) Mark(*roundButtons[i], config.rounds == RoundsOfButton(i));
    Mark(*fillYes, config.fillPlayers);
    Mark(*fillNo, !config.fillPlayers);
}

void OnlineConfigView::Mark(EasyButton& button, bool selected) const {
    button.img->sprite = selected ? selectedSprite : normalSprite;
}

void OnlineConfigView::SetEditable(bool editable) {
    // Inactive objects are included so that the options of a closed pack list are switched too.
    for (auto* button : Owner().GetAllInChildren<EasyButton>(Search::IncludeInactive)) button->SetDisable(!editable);
    lockedSign->SetActive(!editable);
    ShowPackList(false);
}

Json OnlineConfigView::ToConfig() const {
    return config.ToJson();
}

void OnlineConfigView::Change(const std::string& setting, const Json& value) {
    Json changed = ToConfig();
    // Puts the new value into the copy and compares the old one. Going from 3 rounds to 5 yields
    // 3, so the change is shown and raised; choosing 5 again returns here with `config` untouched.
    if (std::exchange(changed[setting], value) == value) return;
    Show(RoomConfig::Read(changed));
    Changed.Raise(setting, value);
}

}  // namespace gabblo
