#pragma once

namespace gabblo {

/// Registers every character's template and art, and the catalogue behind `CharacterAvatarDatabase::Shared`.
void RegisterCharacters();

}  // namespace gabblo
