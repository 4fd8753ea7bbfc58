#pragma once

#include "engine/ui/Label.h"
#include "match/characters/CharacterModelSelector.h"

namespace gabblo {

enum class Nameplate { None, Player, Opponent };

struct CharacterRig {
    Handle<PlayerMovement> movement;
    Handle<CharacterModelSelector> selector;
    Handle<Label> nameplate;  ///< empty for `Nameplate::None`
};

/// Makes `rig` a character that stands on its origin and faces +z, with a shadow and a body that thrown things hit. It
/// shows nobody until its selector is given a model.
CharacterRig BuildCharacterRig(Object& rig, Nameplate nameplate);

}  // namespace gabblo
