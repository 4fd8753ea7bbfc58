#pragma once

#include <string>

#include "engine/flow/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// A card of the versus popup: a player, or a topic.
class VersusSlotItem : public Component {
public:
    Handle<Object> content;  ///< what the animations scale; its own object when left empty
    Handle<Label> nameText;
    Handle<Image> iconImage;
    Handle<Object> winnerGlow;  ///< optional
    float settleDuration = 0.22f;
    Ease settleEase = Ease::OutBack;
    float settleFromScale = 0.75f;
    bool useUnscaledTime = true;
    float winnerScale = 1.2f;
    float winnerScaleDuration = 0.18f;
    Ease winnerScaleEase = Ease::OutBack;

    /// Without an icon the previous picture stays.
    void SetContent(std::string displayName, Sprite icon);
    void Settle();
    void SetWinner(bool value);
    void KillTween() { activeTween.Kill(); }

protected:
    void OnCreate() override;
    void OnDisable() override { KillTween(); }

private:
    void ScaleTo(Vec3 scale, float seconds, Ease ease);

    Vec3 baseScale{1};
    Tween activeTween;
};

}  // namespace gabblo
