/*
 * Builds the character catalogue from a table and answers lookups on it by index or by model name.
 * For each row, `Load` takes the art from the resource that the row points to, and the name and
 * unlock rule from the row itself. Lookups by name pass through `IndexOfModel` and then
 * `GetEntry`, so an unknown name ends as index -1 and gets the same fallback as a bad index. The
 * unlock queries go the other way: they turn an index into a name and search `unlockDatabase` for
 * it.
 */
#include "match/characters/CharacterAvatarDatabase.h"

#include <numeric>

#include <fmt/core.h>

#include "base/JsonRecord.h"
#include "base/Text.h"
#include "core/save/GameProgress.h"
#include "core/save/GameSettings.h"
#include "engine/scene/Assets.h"
#include "match/data/ItemAt.h"

namespace gabblo {
namespace {

CharacterAvatarEntry ReadEntry(const JsonRecord& row) {
    const auto key = row["visual"].As<std::string>();
    const auto art = Assets::Resource<CharacterAvatarEntry>(key);
    if (!art) row["visual"].Fail(fmt::format("there is no character \"{}\"", key));

    // A copy, so that naming the entry leaves the resource as it was, and two rows can share one
    // visual under different names.
    CharacterAvatarEntry entry = *art;
    entry.modelName = row["model"].As<std::string>();
    // A name that normalises to nothing would have no unlock rule that a lookup could find, and so
    // would count as free.
    if (Text::NormalizeModelName(entry.modelName).empty()) row["model"].Fail("must have a letter or a digit");
    return entry;
}

UnlockEntry ReadUnlock(const JsonRecord& row) {
    const auto model = row["model"].As<std::string>();
    const auto rule = row["unlock"].As<std::string>();
    if (rule == "Free") return {model, CharacterUnlockType::Free, 0};
    if (rule == "RewardedAds") return {model, CharacterUnlockType::RewardedAds, 1};
    if (rule != "Coin") row["unlock"].Fail("must be Free, RewardedAds or Coin");

    // Only coin rows get here, so the price of a free or ad row is not read or checked.
    const int price = row["price"].As<int>();
    if (price <= 0) row["price"].Fail("must be more than 0");
    return {model, CharacterUnlockType::Coin, price};
}

}  // namespace

std::shared_ptr<const CharacterAvatarDatabase> CharacterAvatarDatabase::Shared() {
    return Assets::Resource<CharacterAvatarDatabase>(ResourceKey);
}

CharacterAvatarDatabase CharacterAvatarDatabase::Load(const JsonRecord& table) {
    CharacterAvatarDatabase catalogue;
    for (const JsonRecord& row : table["characters"].Items()) {
        CharacterAvatarEntry entry = ReadEntry(row);
        // Must come before the entry is added, or each model would find itself. The comparison is
        // between normalised names, so two spellings of one name clash.
        if (catalogue.IndexOfModel(entry.modelName) >= 0) {
            row["model"].Fail(fmt::format("\"{}\" is used twice", entry.modelName));
        }
        catalogue.entries.push_back(std::move(entry));
        // Takes the name from the row again, since `entry` has been moved from by now. Both lists
        // keep the same model text, which is what links them.
        catalogue.unlockDatabase.entries.push_back(ReadUnlock(row));
    }
    // `ResolvePlayerModelName` falls back on these two without looking at a catalogue, so a table
    // that lacks one is refused here.
    for (const char* model : {MalePlayerModel, FemalePlayerModel}) {
        if (catalogue.IndexOfModel(model) < 0) table["characters"].Fail(fmt::format("must list \"{}\"", model));
    }
    return catalogue;
}

std::string CharacterAvatarDatabase::Normalize(std::string_view value) {
    return Text::NormalizeModelName(value);
}

std::string CharacterAvatarDatabase::GetPlayerModelName(int gender) {
    if (gender == GameSettings::GenderMale) return MalePlayerModel;
    return gender == GameSettings::GenderFemale ? FemalePlayerModel : "";
}

// The saved name is returned as it stands, without a check that it is listed; `IndexOfModel` may
// still give -1 for it.
std::string CharacterAvatarDatabase::ResolvePlayerModelName() {
    std::string name = GameSettings::PlayerCharacter();
    if (name.empty()) name = GetPlayerModelName(GameSettings::PlayerGender());
    return name.empty() ? MalePlayerModel : name;
}

const CharacterAvatarEntry* CharacterAvatarDatabase::GetEntry(int index) const {
    return ItemAt(entries, index);
}

std::string CharacterAvatarDatabase::GetModelName(int index) const {
    const CharacterAvatarEntry* entry = GetEntry(index);
    return entry ? entry->modelName : "";
}

int CharacterAvatarDatabase::IndexOfModel(std::string_view modelName) const {
    if (Text::IsBlank(modelName)) return -1;
    const std::string wanted = Normalize(modelName);
    // Entries keep the spelling of the table, so each is normalised anew for the comparison.
    for (int index = 0; index < Count(); ++index) {
        if (Normalize(entries[index].modelName) == wanted) return index;
    }
    return -1;
}

Sprite CharacterAvatarDatabase::GetAvatar(int index) const {
    const CharacterAvatarEntry* entry = GetEntry(index);
    // Covers both a missing entry and an entry that has no avatar of its own.
    return entry && entry->avatar ? entry->avatar : fallbackAvatar;
}

std::string CharacterAvatarDatabase::GetVisualReference(std::string_view modelName) const {
    const CharacterAvatarEntry* entry = GetEntry(IndexOfModel(modelName));
    return entry ? entry->visual : "";
}

MaterialRef CharacterAvatarDatabase::GetNormalMaterial(std::string_view modelName) const {
    const CharacterAvatarEntry* entry = GetEntry(IndexOfModel(modelName));
    return entry ? entry->normalMaterial : nullptr;
}

MaterialRef CharacterAvatarDatabase::GetHalloweenMaterial(std::string_view modelName) const {
    const CharacterAvatarEntry* entry = GetEntry(IndexOfModel(modelName));
    return entry ? entry->halloweenMaterial : nullptr;
}

std::vector<int> CharacterAvatarDatabase::BuildBotModelIndices() const {
    std::vector<int> indices(entries.size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

CharacterUnlockType CharacterAvatarDatabase::GetUnlockType(int index) const {
    const UnlockEntry* rule = unlockDatabase.GetEntry(GetModelName(index));
    // A model without a rule counts as free, and `GetUnlockAmount` matches that with 0.
    return rule ? rule->unlockType : CharacterUnlockType::Free;
}

int CharacterAvatarDatabase::GetUnlockAmount(int index) const {
    const UnlockEntry* rule = unlockDatabase.GetEntry(GetModelName(index));
    return rule ? rule->unlockAmount : 0;
}

bool CharacterAvatarDatabase::IsUnlocked(int index) const {
    if (GetUnlockType(index) == CharacterUnlockType::Free) return true;
    const std::string model = GetModelName(index);
    // The model in use counts even if it was never recorded as unlocked. With no saved character
    // or gender, for example, that is "Char_1", whatever its price.
    return GameProgress::IsCharacterUnlocked(model) || Normalize(model) == Normalize(ResolvePlayerModelName());
}

}  // namespace gabblo
