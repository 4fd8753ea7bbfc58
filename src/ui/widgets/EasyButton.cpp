/*
 * Turns primary-button events into callbacks and press feedback. An accepted press goes through
 * ShowPressed, which swaps the sprite, sinks the child and sets the direction in which OnUpdate
 * then scales; release, exit or disabling the component reverses it. Clicks are handled apart from
 * this and do not look at the held state.
 */
#include "ui/widgets/EasyButton.h"

#include "core/audio/VoctoAudio.h"

namespace gabblo {
namespace {

constexpr float scaleRatio = 0.95f;
constexpr float scaleStepPerFrame = 0.02f;
constexpr Color disabledGrey = Color::Hex(0x828282);

void InvokeEither(const Action& plain, const EasyButton::ObjectAction& withObject, std::any object) {
    if (plain) {
        Invoke(plain);
    } else {
        Invoke(withObject, object);
    }
}

}  // namespace

void EasyButton::OnClick(ObjectAction action, std::any object) {
    ActClickObject = std::move(action);
    ObjectOnClick = std::move(object);
}

void EasyButton::OnPointerD(ObjectAction action, std::any object) {
    ActPointerDownObject = std::move(action);
    ObjectOnPointerDown = std::move(object);
}

void EasyButton::SetText(std::string text) {
    if (txt) txt->text = std::move(text);
}

void EasyButton::SetDisable(bool disabled) {
    disable = disabled;
    if (!img) return;

    // The sprite effect wins over the grey one, but only when there is a disabled sprite to show.
    // With neither effect, just the flag changes.
    if (enableSpriteFX && disableSprite) {
        img->sprite = disable ? disableSprite : normalSprite;
    } else if (enableGrayFX) {
        img->color = disable ? disabledGrey : Color{};
    }
}

void EasyButton::SetNativeSize() {
    if (img) img->SetNativeSize();
}

void EasyButton::SetDownLocalY(float y) {
    if (Down) Down->localPosition.y = y;
}

void EasyButton::OnPointerDown(const PointerEvent& event) {
    if (!Answers(event)) return;
    ShowPressed(true);
    InvokeEither(ActPointerDown, ActPointerDownObject, ObjectOnPointerDown);
}

void EasyButton::OnPointerUp(const PointerEvent& event) {
    // Asks for held rather than Answers, so a button that is disabled during a press still comes
    // back up.
    if (held && event.button == PointerButton::Primary) ShowPressed(false);
}

void EasyButton::OnPointerExit(const PointerEvent&) {
    if (held) ShowPressed(false);
}

void EasyButton::OnPointerClick(const PointerEvent& event) {
    if (!Answers(event)) return;
    InvokeEither(ActClick, ActClickObject, ObjectOnClick);
    if (Sound) VoctoAudio::PlayUITap();
}

void EasyButton::OnCreate() {
    // Taken once as the resting height. A later SetDownLocalY therefore lasts only until the next
    // press or release, which places the child from posY again.
    if (Down) posY = Down->localPosition.y;
    scaleBase = Owner().localScale.x;
}

void EasyButton::OnUpdate() {
    if (!enableScaleFX || scaleFlow == ScaleFlow::Still) return;

    const float target = scaleFlow == ScaleFlow::Shrinking ? scaleBase * scaleRatio : scaleBase;
    const float scale = Owner().localScale.x;
    // A step that would reach or pass the target lands on it exactly. From a base of 1 the frames
    // give 0.98, 0.96 and 0.95, then the flow is Still.
    if (std::abs(target - scale) <= scaleStepPerFrame) scaleFlow = ScaleFlow::Still;
    SetScale(scaleFlow == ScaleFlow::Still ? target : MoveTowards(scale, target, scaleStepPerFrame));
}

void EasyButton::OnDisable() {
    // The exit handler does not read its event, so an empty one will do. The scale then jumps to
    // its base instead of waiting for further updates.
    OnPointerExit({});
    SetScale(scaleBase);
}

void EasyButton::ShowPressed(bool pressed) {
    held = pressed;
    // On release a disabled button returns to its disabled sprite, so ending a press does not make
    // it look enabled. A null sprite leaves the image as it is.
    const Sprite& sprite = pressed ? pressedSprite : disable && disableSprite ? disableSprite : normalSprite;
    if (img && enableSpriteFX && sprite) img->sprite = sprite;
    SetDownLocalY(pressed ? posY - static_cast<float>(DownPixel) : posY);
    scaleFlow = pressed ? ScaleFlow::Shrinking : ScaleFlow::Growing;
}

void EasyButton::SetScale(float scale) {
    Owner().localScale = {scale, scale, 1};
}

}  // namespace gabblo
