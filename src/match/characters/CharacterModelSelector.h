#pragma once

#include <map>
#include <optional>

#include "engine/scene/Assets.h"
#include "match/characters/CharacterAvatarDatabase.h"
#include "match/characters/CharacterVisual.h"

namespace gabblo {

/// Shows one model of the catalogue on a rig. Models load on demand and stay, hidden, until the rig is destroyed. Model
/// and skin may be applied in either order; the skin follows every later model.
class CharacterModelSelector : public Component {
public:
    std::shared_ptr<const CharacterAvatarDatabase> database;  ///< required
    Handle<Object> visualRoot;                                ///< required: the parent of the loaded visuals

    /// An empty name changes nothing.
    void ApplyModelName(const std::string& modelName);

    /// Any index will do: it wraps round the catalogue.
    void Apply(int index);
    void ApplyPlayerModel() { ApplyModelName(CharacterAvatarDatabase::ResolvePlayerModelName()); }
    void ApplySkin(bool halloween);

    /// False only while the requested model is loading.
    bool IsVisualSettled() const;

    /// Of the requested model; the catalogue's fallback for one that is not listed.
    Sprite Avatar();

    int Count() const { return database->Count(); }
    std::vector<int> BuildBotModelIndices() const { return database->BuildBotModelIndices(); }

    /// -1 when the requested model is not in the catalogue.
    int ActiveIndex() const { return activeIndex; }
    const std::string& ActiveModelName() const { return activeModelName; }

    /// Null while nothing shows.
    CharacterVisual* ActiveVisual() const { return activeVisual; }

protected:
    void OnDestroy() override;

private:
    struct VisualRecord {
        AssetHandle<Template> handle;
        bool isLoading = true;
        Handle<CharacterVisual> visual;  ///< stays empty when the load fails
    };

    Task<> LoadVisual(std::string modelName, std::string key);
    CharacterVisual* Instantiate(const std::string& modelName, const AssetHandle<Template>& loaded);
    void ActivateVisual(CharacterVisual& visual);

    std::map<std::string, VisualRecord> visuals;  // by normalised name
    Handle<CharacterVisual> activeVisual;
    int activeIndex = -1;
    std::string activeModelName;
    std::string requestedModelName;
    std::optional<bool> pendingHalloween;
    bool missingAvatarWarned = false;
    bool missingSkinWarned = false;
};

}  // namespace gabblo
