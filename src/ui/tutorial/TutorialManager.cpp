/*
 * Runs or skips a tutorial's callback by its saved completion state, and keeps at most one hint
 * hand. The database serves only for warnings: a tutorial still shows when its id is undeclared or
 * the database cannot be loaded.
 */
#include "ui/tutorial/TutorialManager.h"

#include "base/Log.h"
#include "core/save/LogicAPI.h"
#include "engine/scene/Assets.h"
#include "ui/tutorial/TutorialDatabase.h"

namespace gabblo {
namespace {

// Loaded and validated on first use, then kept. After a failed load it stays null, so the next
// ShowTutorial tries again.
std::shared_ptr<const TutorialDatabase> database;
Handle<Object> handInstance;

void WarnIfUndeclared(const std::string& tutorialId) {
    if (!database) {
        database = Assets::Resource<TutorialDatabase>(TutorialManager::DatabaseResourcePath);
        if (!database) return Log::Warning("TutorialManager: không tải được TutorialDatabase.");
        database->Validate();
    }
    if (!database->Find(tutorialId)) {
        Log::Warning("TutorialManager: chưa khai báo tutorialId \"{}\" trong database.", tutorialId);
    }
}

}  // namespace

void TutorialManager::ShowTutorial(const std::string& tutorialId, Action onShow) {
    WarnIfUndeclared(tutorialId);
    if (!LogicAPI::IsTutorialCompleted(tutorialId)) Invoke(onShow);
}

void TutorialManager::HideTutorial(const std::string& tutorialId, Action onHide) {
    // Marked before the callback, so that code run by onHide already comes after the completion.
    LogicAPI::MarkTutorialCompleted(tutorialId);
    Invoke(onHide);
}

void TutorialManager::ShowHintUI(Object* target, float offsetX, float offsetY, float rotationZ) {
    if (!target) return Log::Warning("TutorialManager: there is no target for the hand.");
    // The old hand goes before the template is fetched, so a failed fetch leaves no hand at all,
    // while a null target above leaves the old one in place.
    HideHintUI();
    const auto hand = Assets::Resource<Template>(HandResourcePath);
    if (!hand) return Log::Warning("TutorialManager: không tải được Tutorial/TutorialHand.");

    handInstance = target->Instantiate(*hand, "TutorialHand");
    handInstance->rect.anchoredPosition = {offsetX, offsetY};
    handInstance->localRotation = AngleAxis(rotationZ, worldForward);
}

void TutorialManager::HideHintUI() {
    // The handle is emptied in the same step, so a second call finds nothing to destroy.
    if (Object* hand = std::exchange(handInstance, nullptr)) hand->Destroy();
}

}  // namespace gabblo
