#pragma once

#include <string>

#include "engine/flow/Tween.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

enum class LevelSlotState { Completed = 0, Current = 1, Locked = 2 };

/// A cell of level select.
class LevelButton : public Component {
public:
    static constexpr int UnboundLevelIndex = -1;

    struct Look {
        Sprite sprite;  ///< shown at its native size
        Color labelColor;
        Vec2 offset;
    };

    // Each left empty is looked for when the cell is created and before every bind.
    Handle<EasyButton> button;  ///< none: the one on the cell's own object
    Handle<Image> slotImage;    ///< none: the first image below the cell; it gives way to the badge
    Handle<Label> label;        ///< none: the first label in the cell

    // The badge that announces new modes.
    Handle<Image> featureUnlockImage;
    Handle<Label> featureUnlockTitle;
    Handle<Object> featureUnlockSpin;
    float featureUnlockSpinDuration = 6;

    Look completed;
    Look current{.offset{0, -1}};
    Look locked;
    bool lockedIsClickable = false;
    std::string labelFormat = "00";  ///< a zero for each digit that always shows

    void Bind(int index, LevelSlotState newState, Action onClick, bool showFeatureUnlockVisual);

    /// Leaves the badge as it is.
    void SetState(LevelSlotState newState);
    void Clear();

    int LevelIndex() const { return levelIndex; }
    bool IsBound() const { return levelIndex != UnboundLevelIndex; }
    LevelSlotState State() const { return state; }
    bool IsFeatureUnlockVisualActive() const {
        return featureUnlockImage && featureUnlockImage->Owner().IsActiveSelf();
    }
    bool IsFeatureUnlockTitleActive() const { return featureUnlockTitle && featureUnlockTitle->Owner().IsActiveSelf(); }
    bool IsFeatureUnlockSpinActive() const { return featureUnlockSpin && featureUnlockSpin->IsActiveSelf(); }

protected:
    void OnCreate() override { ResolveReferences(); }
    void OnDisable() override { StopSpin(); }

private:
    void ResolveReferences();
    void ShowBadge(bool shown);
    void StartSpin();
    void StopSpin();

    int levelIndex = UnboundLevelIndex;
    LevelSlotState state = LevelSlotState::Locked;
    Tween spin;
};

}  // namespace gabblo
