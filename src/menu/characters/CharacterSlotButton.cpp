/*
 * Fills a picker cell from a Character and can empty it again. Bind overwrites everything an
 * earlier Bind or Clear left, so a cell can be bound repeatedly.
 */
#include "menu/characters/CharacterSlotButton.h"

namespace gabblo {

void CharacterSlotButton::Bind(const Character& character, Action onClick) {
    modelIndex = character.modelIndex;
    isUnlocked = character.unlocked;
    SetActive(true);
    avatarImage->sprite = character.avatar;
    SetSelected(character.selected);
    SetEquipped(character.equipped);

    const bool isForSale = !isUnlocked && character.unlockType == CharacterUnlockType::Coin;
    adsBadge->SetActive(!isUnlocked && character.unlockType == CharacterUnlockType::RewardedAds);
    coinBadge->SetActive(isForSale);
    // A price of zero or less keeps the coin badge but shows no number.
    coinPriceLabel->text = isForSale && character.unlockAmount > 0 ? std::to_string(character.unlockAmount) : "";

    button->SetDisable(false);
    button->ActClick = std::move(onClick);
}

void CharacterSlotButton::Clear() {
    modelIndex = UnboundModelIndex;
    button->ActClick = {};
    SetActive(false);
}

}  // namespace gabblo
