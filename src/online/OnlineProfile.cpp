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
    constexpr std::size_t maxBytes = 256;
    return Text::SingleLine(text.substr(0, maxBytes));
}

int ResolveModelIndex(const CharacterAvatarDatabase& database, std::string_view characterId) {
    const int index = database.IndexOfModel(characterId);
    return index >= 0 ? index : database.IndexOfModel(CharacterAvatarDatabase::MalePlayerModel);
}

Sprite ResolveAvatar(const CharacterAvatarDatabase& database, std::string_view characterId) {
    return database.GetAvatar(ResolveModelIndex(database, characterId));
}

}  // namespace gabblo::OnlinePayload
