#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/world/Material.h"
#include "match/characters/CharacterUnlockDatabase.h"

namespace gabblo {

class JsonRecord;

struct CharacterAvatarEntry {
    std::string modelName;
    Sprite avatar;
    MaterialRef normalMaterial;     ///< none keeps what the visual carries
    MaterialRef halloweenMaterial;  ///< none falls back to the normal skin
    std::string visual;             ///< the key of its template, whose root has a `CharacterVisual`
};

/// The catalogue of characters. Its order is the game's model index, and names are compared in normalised form. A
/// lookup that finds nothing gives null, an empty text or the fallback avatar.
class CharacterAvatarDatabase {
public:
    static constexpr char MalePlayerModel[] = "Char_1";
    static constexpr char FemalePlayerModel[] = "Zuvev_Girl";
    static constexpr char ResourceKey[] = "CharacterAvatarDatabase";

    std::vector<CharacterAvatarEntry> entries;
    CharacterUnlockDatabase unlockDatabase;
    Sprite fallbackAvatar;

    /// The game's catalogue: the resource under `ResourceKey`, or null when none is registered.
    static std::shared_ptr<const CharacterAvatarDatabase> Shared();

    /// Reads names, order and unlock rules from the table. A row's "visual" must be the key of a `CharacterAvatarEntry`
    /// resource, which brings the art. Raises `DataError`.
    static CharacterAvatarDatabase Load(const JsonRecord& table);

    static std::string Normalize(std::string_view value);

    /// Empty for a gender that has not been chosen.
    static std::string GetPlayerModelName(int gender);

    /// The saved character, else the model of the saved gender, else the male one.
    static std::string ResolvePlayerModelName();

    int Count() const { return static_cast<int>(entries.size()); }
    const CharacterAvatarEntry* GetEntry(int index) const;
    std::string GetModelName(int index) const;

    /// -1 when it is not listed.
    int IndexOfModel(std::string_view modelName) const;

    Sprite GetAvatar(int index) const;
    Sprite GetAvatar(std::string_view modelName) const { return GetAvatar(IndexOfModel(modelName)); }
    Sprite FallbackAvatar() const { return fallbackAvatar; }

    std::string GetVisualReference(std::string_view modelName) const;
    MaterialRef GetNormalMaterial(std::string_view modelName) const;
    MaterialRef GetHalloweenMaterial(std::string_view modelName) const;

    /// Every index, in order: the bag from which bots draw their models.
    std::vector<int> BuildBotModelIndices() const;

    CharacterUnlockType GetUnlockType(int index) const;
    int GetUnlockAmount(int index) const;

    /// Free, bought, or the one that the player is using.
    bool IsUnlocked(int index) const;
};

}  // namespace gabblo
