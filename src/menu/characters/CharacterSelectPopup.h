#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/world/Camera.h"
#include "match/characters/CharacterModelSelector.h"
#include "menu/DismissablePopup.h"
#include "menu/characters/CharacterPreviewRotator.h"
#include "menu/characters/CharacterSlotButton.h"

namespace gabblo {

/// The character picker: the catalogue with the player's own first, a preview, and one button that equips, buys or
/// shows an ad. Whatever is unlocked is also equipped.
class CharacterSelectPopup : public DismissablePopup {
public:
    Handle<EasyButton> selectButton;
    Sprite selectSprite, adsSprite;  ///< the button's look for a character that is owned, and for one that is not
    std::string selectLabel = "SELECT";
    std::string adsLabel = "WATCH AD";
    std::string buyLabel = "BUY";
    std::string equippedLabel = "SELECTED";

    std::shared_ptr<const CharacterAvatarDatabase> database;
    Template slotPrefab;  ///< puts a `CharacterSlotButton` on its object
    Handle<Object> slotRoot;
    Handle<CharacterPreviewRotator> previewRotator;  ///< its object has the image that shows the preview
    Handle<Label> coinText;

    /// Runs after a purchase. It is forgotten when the picker closes.
    Action CoinChanged;
    Event<> Confirmed;

    /// Required before `Show`. The stage is active, and its camera enabled, only while the picker is open.
    void ConfigurePreview(Object& stage, Camera& camera, CharacterModelSelector& selector);
    void Show();
    void Init() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    int EquippedIndex() const;
    bool IsLockedBehind(CharacterUnlockType type, int index) const;
    void ShowStage(bool shown);
    void BuildSlots();
    void BindSlots();
    void Preview();
    void RefreshSelectButton();
    std::string SelectButtonText() const;

    void OnSlotPressed(int index);
    void Confirm();
    bool TryBuy();
    void WatchAdFor(int index);

    Handle<Object> previewStage;
    Handle<Camera> previewCamera;
    Handle<CharacterModelSelector> previewSelector;
    std::vector<Handle<CharacterSlotButton>> slots;
    int selectedIndex = 0;
    int showVersion = 0;  // tells an ad's result whether the showing that asked for it is still up
    bool rewardRequestPending = false;
};

}  // namespace gabblo
