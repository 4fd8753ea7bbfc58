/*
 * Opens the popup through ManagerPopup and sends both Rate and Later through Hide, which invokes
 * the caller's callback.
 */
#include "match/popups/PopupRateUs.h"

#include "core/save/LogicAPI.h"
#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupRateUs::Show(Action onClose) {
    ManagerPopup::ShowPopup<PopupRateUs>([onClose = std::move(onClose)](PopupRateUs* popup) {
        if (!popup) return Invoke(onClose);
        popup->onClose = onClose;
        popup->Init();
    });
}

void PopupRateUs::Init() {
    if (!init) BindButtons();
    OnClickStar(0);
    Popup::Init();
}

void PopupRateUs::BindButtons() {
    for (int i = 0; i < std::ssize(starButtons); ++i) starButtons[i]->ActClick = [this, i] { OnClickStar(i + 1); };
    btnRate->ActClick = [this] { OnClickRate(); };
    btnLater->ActClick = [this] { OnClickLater(); };
}

void PopupRateUs::Hide() {
    // Taken out before the popup hides, so a second Hide finds nothing left to run.
    const Action closed = std::exchange(onClose, {});
    Popup::Hide();
    Invoke(closed);
}

void PopupRateUs::OnClickStar(int rating) {
    currentRating = rating;
    // A rating of 3 lights images 0 to 2. The 0 that Init passes lights none and disables the Rate
    // button.
    for (int i = 0; i < std::ssize(starImages); ++i) starImages[i]->sprite = i < rating ? starOnSprite : starOffSprite;
    btnRate->SetDisable(rating < 1);
}

void PopupRateUs::OnClickRate() {
    LogicAPI::SetRated();
    // With the default minimum of 4, three stars only close the popup, though the player is
    // already marked as having rated.
    if (currentRating >= minStarToRate) OpenStore();
    Hide();
}

void PopupRateUs::OpenStore() {
    Engine::GetPlatform().OpenUrl(std::string("market://details?id=") + AppInfo::identifier);
}

}  // namespace gabblo
