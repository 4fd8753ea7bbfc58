#pragma once

#include "menu/DismissablePopup.h"
#include "scenes/theme/Kit.h"

namespace gabblo {

void RegisterProfilePopups();
void RegisterSettingsPopup();
void RegisterLevelPopups();
void RegisterCharacterPicker();
void RegisterMatchmakingPopups();

/// `Kit::Dialog` with both ways to close it.
Object& DismissableDialog(DismissablePopup& popup, const Kit::DialogLook& look);

/// A coin and a number on a dark plate, named "Coins". Returns the number.
Label& CoinCounter(Object& parent, RectTransform place);

/// A burst of light to put behind something special.
Sprite Rays(Color color);

}  // namespace gabblo
