/*
 * Gathers the saved player's profile, and makes the server's names and character ids fit to show.
 * Names go through `ToDisplayText` before they are shortened, and avatars through
 * `ResolveModelIndex`, so index and picture share one fallback.
 */
#include "online/OnlineProfile.h"

#include "base/Json.h"
#include "base/Text.h"
#include "core/save/GameSettings.h"
#include "engine/platform/AppInfo.h"

namespace gabblo::OnlinePayload {

Json BuildProfile() {
    return BuildProfile(GameSettings::PlayerName(), CharacterAvatarDatabase::ResolvePlayerModelName(),
                        AppInfo::version);
}

std::string ToDisplayText(std::string_view text) {
    // Counted in bytes and cut first, so the work on a huge text stays bounded.
    constexpr std::size_t maxBytes = 256;
    return Text::SingleLine(text.substr(0, maxBytes));
}

std::string ToDisplayName(std::string_view name) {
    // What this game lets a player choose fits every label at a size that can be read; the server allows more.
    constexpr std::size_t maxCharacters = GameSettings::PlayerNameMaxLength;
    const std::string line = ToDisplayText(name);
    // A name one character too long keeps the limit less one, and the ellipsis takes the last
    // place. Trimming keeps a space from standing before it.
    const std::string shown = Text::Truncate(line, maxCharacters);
    return shown.size() < line.size() ? Text::Trim(Text::Truncate(line, maxCharacters - 1)) + "…" : line;
}

int ResolveModelIndex(const CharacterAvatarDatabase& database, std::string_view characterId) {
    const int index = database.IndexOfModel(characterId);
    return index >= 0 ? index : database.IndexOfModel(CharacterAvatarDatabase::MalePlayerModel);
}

Sprite ResolveAvatar(const CharacterAvatarDatabase& database, std::string_view characterId) {
    return database.GetAvatar(ResolveModelIndex(database, characterId));
}

}  // namespace gabblo::OnlinePayload
