/*
 * Runs what the name popups have in common: Init fills the locked input and swaps the banner, the
 * edit button unlocks it, and SaveName stores the resolved text and hides.
 */
#include "menu/profile/NamePopup.h"

#include "ads/AdsManager.h"
#include "base/Text.h"
#include "core/save/LogicAPI.h"

namespace gabblo {

std::string NamePopup::ResolveName(std::string_view raw) {
    const std::string typed = Text::Trim(raw);
    // The limit applies to the saved name as well as to a typed one.
    return Text::Truncate(typed.empty() ? LogicAPI::PlayerName() : typed, LogicAPI::PlayerNameMaxLength);
}

void NamePopup::OnCreate() {
    editButton->ActClick = [this] { OnClickEdit(); };
    closeButton->ActClick = [this] { Hide(); };
    editEnded = nameInput->EditEnded.Subscribe([this](const std::string&) { OnEndEditName(); });
}

void NamePopup::Init() {
    nameInput->characterLimit = LogicAPI::PlayerNameMaxLength;
    nameInput->SetText(ProposedName());
    nameInput->readOnly = true;
    forcesBanner = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->ForceNativeBanner();
    Popup::Init();
}

void NamePopup::Hide() {
    // Emptied before it runs, so a second Hide finds nothing left to call.
    const Action action = std::exchange(onClose, {});
    Popup::Hide();
    Invoke(action);
}

void NamePopup::OnDisable() {
    // Only a showing that went through Init has a banner to give back, and it gives it back once.
    if (!std::exchange(forcesBanner, false)) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->RestoreBanner();
}

void NamePopup::OnClickEdit() {
    nameInput->readOnly = false;
    if (!nameInput->IsFocused()) nameInput->SelectAll();
}

void NamePopup::SaveName() {
    LogicAPI::SetPlayerName(ResolveName(nameInput->Text()));
    Hide();
}

}  // namespace gabblo
