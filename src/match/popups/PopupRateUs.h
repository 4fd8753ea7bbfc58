#pragma once

#include <vector>

#include "ui/popups/Popup.h"

namespace gabblo {

/// Asks for a rating in stars, and sends a happy player on to the store.
class PopupRateUs : public Popup {
public:
    std::vector<Handle<EasyButton>> starButtons;
    std::vector<Handle<Image>> starImages;
    Sprite starOnSprite, starOffSprite;
    Handle<EasyButton> btnRate, btnLater;
    int minStarToRate = 4;

    /// `onClose` runs once: when it closes, or at once when it cannot be opened.
    static void Show(Action onClose);

    void Init() override;
    void Hide() override;

    void OnClickStar(int rating);
    void OnClickRate();
    void OnClickLater() { Hide(); }
    static void OpenStore();

private:
    void BindButtons();

    Action onClose;
    int currentRating = 0;
};

}  // namespace gabblo
