#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "ui/service/UIAnimationConfig.h"

namespace gabblo {

class PopupService;

/// On the root of every template that `PopupService` shows: plays its animations, on real time, and reports to it.
class BasePopup : public Component {
public:
    bool ignoreMaskClose = false;
    bool isIntro = false;
    std::vector<Handle<UIAnimationConfig>> introAnimations;
    bool isOutro = false;
    float outroDuration = 0.7f;  ///< how long hiding lasts without a scaled background
    std::vector<Handle<UIAnimationConfig>> outroAnimations;
    bool isScaleBG = false;
    Handle<Object> bgScale;
    Ease animShow = Ease::Linear;
    Ease animHide = Ease::Linear;
    float animDuration = 0.75f;
    Vec3 customScale{0.25f};

    /// Call it once the object is active.
    virtual void Init();
    virtual void Hide();

    /// It has become the top popup after another closed.
    virtual void OnActiveInHierarchy() {}

    /// Ends the hiding now.
    void FinishHiding();

    float AlphaValue() const { return canvasGroup ? canvasGroup->alpha : 0; }
    void KillTween() { tween.Kill(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void PopupScaleShow();
    virtual void PopupScaleHide();

private:
    Tween AnimateBackground(float to, Ease scaleEase);

    Handle<CanvasGroup> canvasGroup;
    Handle<PopupService> popupService;
    Tween tween;
};

}  // namespace gabblo
