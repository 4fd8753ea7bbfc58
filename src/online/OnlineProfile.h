#pragma once

#include <string_view>

#include "match/characters/CharacterAvatarDatabase.h"
#include "protocol/OnlinePayload.h"

/// The part of `OnlinePayload` that knows the saved player and the characters.
namespace gabblo::OnlinePayload {

/// The saved player's profile.
Json BuildProfile();

/// An unknown character is the default male one.
int ResolveModelIndex(const CharacterAvatarDatabase& database, std::string_view characterId);
Sprite ResolveAvatar(const CharacterAvatarDatabase& database, std::string_view characterId);

}  // namespace gabblo::OnlinePayload
