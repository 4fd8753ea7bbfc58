#pragma once

#include <string>

#include "base/Action.h"
#include "engine/scene/Object.h"

namespace gabblo {

/// One-time tutorials and their hint hand. Main thread only.
struct TutorialManager {
    // The resource keys of the `TutorialDatabase` and of the hand's template.
    static constexpr char DatabaseResourcePath[] = "TutorialDatabase";
    static constexpr char HandResourcePath[] = "Tutorial/TutorialHand";

    static constexpr char HomeChallenge[] = "home_challenge";
    static constexpr char HomeOneVsOne[] = "home_one_vs_one";

    /// Calls `onShow` unless the tutorial is completed.
    static void ShowTutorial(const std::string& tutorialId, Action onShow);

    /// Saves it as completed, then calls `onHide`.
    static void HideTutorial(const std::string& tutorialId, Action onHide);

    /// Replaces the hand by a new one on top of `target`.
    static void ShowHintUI(Object* target, float offsetX, float offsetY, float rotationZ);
    static void HideHintUI();
};

}  // namespace gabblo
