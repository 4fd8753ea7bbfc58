/*
 * Switches a rig between character models and loads each of them at most once. `ApplyModelName`
 * notes the request, hides the current visual, and then shows a cached one or starts `LoadVisual`.
 * A record enters `visuals` as its load begins, so the map also tells which models are still on
 * their way. Whichever path ends in `ActivateVisual` also puts on the last skin asked for.
 */
#include "match/characters/CharacterModelSelector.h"

#include "base/Log.h"

namespace gabblo {

void CharacterModelSelector::ApplyModelName(const std::string& modelName) {
    if (modelName.empty()) return;
    activeModelName = modelName;
    activeIndex = database->IndexOfModel(modelName);
    requestedModelName = CharacterAvatarDatabase::Normalize(modelName);
    missingAvatarWarned = missingSkinWarned = false;
    // Clears the handle too, so that a skin applied while the next model loads is only remembered
    // and does not go to the hidden one.
    if (activeVisual) std::exchange(activeVisual, nullptr)->SetActive(false);

    if (const auto cached = visuals.find(requestedModelName); cached != visuals.end()) {
        // A record without a visual is either still loading, and will show itself when done, or
        // has failed and is not tried again.
        if (cached->second.visual) ActivateVisual(*cached->second.visual);
    } else if (const std::string key = database->GetVisualReference(modelName); !key.empty()) {
        Run(LoadVisual(requestedModelName, key));
    } else {
        Log::Warning("CharacterModelSelector: Model \"{}\" của {} không có visual hợp lệ.", modelName, Owner().name);
    }
}

void CharacterModelSelector::Apply(int index) {
    // With 5 models, -1 becomes (-1 + 5) % 5 = 4, the last one, and 7 becomes 2. An empty
    // catalogue is skipped, as it would divide by zero.
    if (const int count = Count(); count > 0) ApplyModelName(database->GetModelName((index % count + count) % count));
}

void CharacterModelSelector::ApplySkin(bool halloween) {
    pendingHalloween = halloween;
    if (!activeVisual) return;

    MaterialRef material = halloween ? database->GetHalloweenMaterial(activeModelName) : nullptr;
    if (!material) material = database->GetNormalMaterial(activeModelName);
    if (material) {
        activeVisual->ApplyMaterial(material);
    } else if (!std::exchange(missingSkinWarned, true)) {
        Log::Warning(
            "CharacterModelSelector: Model \"{}\" của {} thiếu material bản {}, giữ nguyên material của visual.",
            activeModelName, Owner().name, halloween ? "Halloween" : "thường");
    }
}

bool CharacterModelSelector::IsVisualSettled() const {
    const auto record = visuals.find(requestedModelName);
    return record == visuals.end() || !record->second.isLoading;
}

Sprite CharacterModelSelector::Avatar() {
    if (activeIndex < 0 && !std::exchange(missingAvatarWarned, true)) {
        Log::Warning("CharacterModelSelector: Model \"{}\" của {} không có trong database, dùng avatar dự phòng.",
                     activeModelName, Owner().name);
    }
    return database->GetAvatar(activeIndex);
}

void CharacterModelSelector::OnDestroy() {
    for (const auto& [name, record] : visuals) {
        if (record.visual) record.visual->Owner().Destroy();
    }
    visuals.clear();
}

// The name is a copy because `requestedModelName` can change during the wait. `record` stays valid
// while other models are added, since a map does not move its elements.
Task<> CharacterModelSelector::LoadVisual(std::string modelName, std::string key) {
    VisualRecord& record = visuals[modelName];
    record.handle = Assets::Load<Template>(key);
    co_await record.handle;

    // Cleared after a failure too, or `IsVisualSettled` would stay false for that model.
    record.isLoading = false;
    record.visual = Instantiate(modelName, record.handle);
    // If another model was requested meanwhile, this one stays hidden in the cache.
    if (record.visual && modelName == requestedModelName) ActivateVisual(*record.visual);
}

CharacterVisual* CharacterModelSelector::Instantiate(const std::string& modelName,
                                                     const AssetHandle<Template>& loaded) {
    std::string error = loaded.Error();
    if (const auto build = loaded.Result()) {
        Object& instance = visualRoot->Instantiate(*build, modelName);
        instance.SetActive(false);
        if (auto* visual = instance.Get<CharacterVisual>()) {
            visual->Bind(visualRoot->GetInParents<PlayerMovement>());
            return visual;
        }
        instance.Destroy();
        error = "its root has no CharacterVisual";
    }
    Log::Error("CharacterModelSelector: Không tải được visual \"{}\" của {}: {}", modelName, Owner().name, error);
    return nullptr;
}

void CharacterModelSelector::ActivateVisual(CharacterVisual& visual) {
    // Must be set before `ApplySkin`, which does no more than note the choice while there is no
    // active visual.
    activeVisual = visual;
    visual.SetActive(true);
    if (pendingHalloween) ApplySkin(*pendingHalloween);
}

}  // namespace gabblo
