#pragma once

#include <string_view>

#include "match/characters/CharacterAvatarDatabase.h"
#include "protocol/OnlinePayload.h"

/// The part of `OnlinePayload` that only the game needs.
namespace gabblo::OnlinePayload {

/// The saved player's profile.
Json BuildProfile();

/// A text of the server's, made fit for a label: one line, and too short to stall its layout.
std::string ToDisplayText(std::string_view text);

/// Likewise for a player's name, cut short with an ellipsis where a label would shrink it past reading.
std::string ToDisplayName(std::string_view name);

/// An unknown character is the default male one.
int ResolveModelIndex(const CharacterAvatarDatabase& database, std::string_view characterId);
Sprite ResolveAvatar(const CharacterAvatarDatabase& database, std::string_view characterId);

}  // namespace gabblo::OnlinePayload
