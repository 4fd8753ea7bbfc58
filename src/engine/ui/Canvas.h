#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

namespace gabblo {

/// The root of a tree of UI. Canvases do not nest. A disabled one is neither drawn nor touched.
class Canvas : public Component, public Registered<Canvas> {
public:
    enum class Mode {
        Screen,  ///< sizes and scales its own object to cover the window
        World,   ///< stays where its object is, faces the main camera over its 3D scene, and takes no input
    };

    Mode mode = Mode::Screen;
    int sortingOrder = 0;  ///< higher is on top; the platform's canvases lie above all of the game's

    /// Pixels per canvas unit: what the `CanvasScaler` on the same object asks for, or 1.
    float ScaleFactor() const;

    /// That of the canvas at or above `object`, or 1.
    static float ScaleFactorAt(const Object& object);

    /// The screen canvases that show, bottom first.
    static std::vector<Canvas*> OnScreen();

    void FitToScreen();

protected:
    void OnCreate() override { FitToScreen(); }
};

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1920, 1080};

    /// 0 follows the screen's width, 1 its height. None keeps the whole reference area in view.
    std::optional<float> matchWidthOrHeight;

    float ScaleFor(Vec2 screenSize) const;
};

/// Fades and gates its object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< when false, controls below still stop the pointer but do not answer it
    bool blocksRaycasts = true;  ///< when false, the pointer goes through
};

/// Cuts off drawing and touches below its object at that object's rectangle, which must not be rotated.
class RectClip : public Component {};

}  // namespace gabblo
