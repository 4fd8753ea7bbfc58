/*
 * Declares a button that is set up through public fields and reports presses and clicks through
 * two kinds of callback, plain or with an attached object. The private state holds the resting
 * position and scale, and whether a press is under way.
 */
#pragma once

#include <any>
#include <string>

#include "base/Action.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// The button of every game screen. Only the primary pointer button counts.
class EasyButton : public Component, public PointerHandler {
public:
    using ObjectAction = std::function<void(const std::any&)>;

    // May be empty, like txt and Down; the methods that use them then do nothing, and Text gives
    // an empty string.
    Handle<Image> img;
    Sprite normalSprite, pressedSprite, disableSprite;
    Handle<Label> txt;
    Handle<Object> Down;  ///< a child that sinks while the button is held
    // Subtracted from the resting local y: with a rest of 0 and a value of 6, the held child sits
    // at -6.
    int DownPixel = 0;
    bool Sound = true;
    bool enableGrayFX = false;
    bool enableScaleFX = false;
    bool enableSpriteFX = false;

    // Holds one action, so setting another replaces it. While it is set, an action given later
    // with an object stays unused until this one is emptied.
    Action ActClick;
    Action ActPointerDown;

    /// These stand in for the two above while those are empty.
    ObjectAction ActClickObject, ActPointerDownObject;
    // Copied for each call, so a callback that sets a new object does not change the one it was
    // handed.
    std::any ObjectOnClick, ObjectOnPointerDown;

    void OnClick(Action action) { ActClick = std::move(action); }
    void OnClick(ObjectAction action, std::any object);
    void OnPointerD(Action action) { ActPointerDown = std::move(action); }
    void OnPointerD(ObjectAction action, std::any object);

    std::string Text() const { return txt ? txt->text : std::string(); }
    void SetText(std::string text);

    bool Disable() const { return disable; }
    void SetDisable(bool disabled);

    void SetNativeSize();
    void SetDownLocalY(float y);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class ScaleFlow { Shrinking, Still, Growing };

    // Gates presses and clicks, not release or exit, which must still be able to end a press.
    bool Answers(const PointerEvent& event) const { return !disable && event.button == PointerButton::Primary; }
    void ShowPressed(bool pressed);
    void SetScale(float scale);

    float posY = 0;
    float scaleBase = 1;
    ScaleFlow scaleFlow = ScaleFlow::Still;
    // True from an accepted press until release, exit or OnDisable, so that a pointer merely
    // passing over does not touch the look.
    bool held = false;
    bool disable = false;
};

}  // namespace gabblo
