/*
 * Declares one cell of the character grid and the data it is filled from. Selection and equipping
 * have no fields of their own: the setters switch glow and tick, and the getters read those
 * objects back.
 */
#pragma once

#include "match/characters/CharacterUnlockDatabase.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

/// A cell of the character picker.
class CharacterSlotButton : public Component {
public:
    // Negative, so it cannot be mistaken for a position in a list.
    static constexpr int UnboundModelIndex = -1;

    struct Character {
        int modelIndex = UnboundModelIndex;
        Sprite avatar;
        bool selected = false;  ///< being previewed
        bool equipped = false;
        bool unlocked = true;
        // Bind looks at it only while unlocked is false.
        CharacterUnlockType unlockType = CharacterUnlockType::Free;
        // The coin price of a locked character whose unlockType is Coin; Bind ignores it
        // otherwise.
        int unlockAmount = 0;
    };

    Handle<EasyButton> button;
    Handle<Image> avatarImage;
    Handle<Object> glow, tick, adsBadge, coinBadge;
    Handle<Label> coinPriceLabel;

    void Bind(const Character& character, Action onClick);
    void Clear();
    void SetSelected(bool selected) { glow->SetActive(selected); }
    void SetEquipped(bool equipped) { tick->SetActive(equipped); }

    int ModelIndex() const { return modelIndex; }
    bool IsSelected() const { return glow->IsActiveSelf(); }
    bool IsEquipped() const { return tick->IsActiveSelf(); }
    bool IsUnlocked() const { return isUnlocked; }

private:
    int modelIndex = UnboundModelIndex;
    bool isUnlocked = true;
};

}  // namespace gabblo
