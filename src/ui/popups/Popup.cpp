/*
 * Shows and hides a popup by switching its object on and off, with an optional animation around
 * that. The object stays active, and so counts as open, until the hiding animation completes;
 * `Close` then switches it off and raises the close event.
 */
#include "ui/popups/Popup.h"

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/popups/ManagerEvent.h"

namespace gabblo {
namespace {

constexpr float animationSeconds = 0.3f;

}  // namespace

void Popup::Init() {
    // The exchange sets the flag and tells whether this is the first showing, so buttons are bound
    // once however often the popup is reused.
    if (!std::exchange(init, true)) {
        for (EasyButton* button : btnClose) {
            if (!button) {
                Log::Warning("{}: an entry of btnClose is missing, that close button does nothing.", Owner().name);
                continue;
            }
            button->ActClick = [this] { Hide(); };
        }
    }
    SetActive(true);
    if (ShowAnim) Animate(0, 1, Ease::OutBack).OnComplete([this] { Invoke(OnShowAnimDone); });
}

void Popup::Hide() {
    if (ShowAnim) {
        Animate(1, 0, Ease::InBack).OnComplete([this] { Close(); });
    } else {
        Close();
    }
}

Tween Popup::Animate(float from, float to, Ease scaleEase) {
    const Handle<CanvasGroup> group = Owner().Get<CanvasGroup>();
    // Starts from fixed values: a popup hidden halfway through opening jumps to full size before
    // it shrinks.
    group->alpha = from;
    Owner().SetScale(from);

    animation.Kill();
    animation = Tweens::Sequence(Owner())
                    .Append(Tweens::To(Owner(), group->alpha, to, animationSeconds))
                    .Join(Tweens::Scale(Owner(), to, animationSeconds).SetEase(scaleEase))
                    .Unscaled(IgnoreTimeScale);
    return animation;
}

void Popup::Close() {
    // Must come before the event, as a listener that checks `IsOpen` would otherwise still count
    // this popup.
    SetActive(false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_POPUP_CLOSE, Handle<Popup>(this));
}

}  // namespace gabblo
