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

    Handle<EasyButton> button;
    Handle<Image> slotImage;  ///< on a child, which gives way to the badge
    Handle<Label> label;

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
    bool IsFeatureUnlockVisualActive() const { return featureUnlockImage->Owner().IsActiveSelf(); }
    bool IsFeatureUnlockTitleActive() const { return featureUnlockTitle->Owner().IsActiveSelf(); }
    bool IsFeatureUnlockSpinActive() const { return featureUnlockSpin->IsActiveSelf(); }

protected:
    void OnDisable() override { StopSpin(); }

private:
    void ShowBadge(bool shown);
    void StartSpin();
    void StopSpin();

    int levelIndex = UnboundLevelIndex;
    LevelSlotState state = LevelSlotState::Locked;
    Tween spin;
};

}  // namespace gabblo
