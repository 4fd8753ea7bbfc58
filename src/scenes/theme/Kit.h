#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/theme/Looks.h"
#include "scenes/theme/Place.h"
#include "ui/popups/AnimatedPopup.h"
#include "ui/popups/ManagerPopup.h"

/// The pieces that every screen is made of. Each adds a child to `parent` and returns what a template wires up.
namespace gabblo::Kit {

/// Always has the whole of 1920x1080 in view; a wider or taller window adds room on that axis.
Object& ScreenCanvas(Object& parent, std::string name, int sortingOrder = 0);

Object& Node(Object& parent, std::string name, RectTransform place = Place::Fill());
Object& Row(Object& parent, std::string name, RectTransform place, float spacing);
Object& Column(Object& parent, std::string name, RectTransform place, float spacing);

Image& Picture(Object& parent, std::string name, RectTransform place, Sprite sprite);
Image& Icon(Object& parent, RectTransform place, const std::string& emoji);

Label& Write(Object& parent, RectTransform place, std::string text, const TextStyle& style);
Label& Heading(Object& parent, RectTransform place, std::string text, float size, Align align = Align::Centre);
Label& Body(Object& parent, RectTransform place, std::string text, float size = 42, Align align = Align::Centre);

struct ButtonLook {
    std::string text;
    Sprite icon;  ///< left of the text, or alone in the middle
    Tone tone = Palette::green;
    float textSize = 0;  ///< 0 follows the button's height
    float radius = 32;
};

/// More can be put on its face by adding children to `Down`.
EasyButton& Button(Object& parent, std::string name, RectTransform place, const ButtonLook& look);
EasyButton& RoundButton(Object& parent, std::string name, RectTransform place, Sprite icon, Tone tone);

/// On the top-right corner of a panel, named "Close". Escape presses it while a tap could.
EasyButton& CloseButton(Object& panel);

/// Makes an object a button with no picture of its own.
EasyButton& MakeTappable(Object& object);

/// Returns the bar, whose `fillAmount` is the progress.
Image& ProgressBar(Object& parent, std::string name, RectTransform place, Tone tone);

/// A portrait in a round frame; returns the picture.
Image& Avatar(Object& parent, RectTransform place, Tone tone);

/// The bright party background of the screens that have no stage.
Object& Backdrop(Object& parent, Tone tone = Palette::purple);

/// Dims and blocks whatever lies behind it.
Object& Shade(Object& parent, std::string name = "Shade");

struct DialogLook {
    std::string title;
    Vec2 size{1000, 620};
    Tone tone = Palette::purple;
};

/// A panel named "Panel" under a title ribbon, a little above the middle to leave room for the banner ad. The ribbon
/// takes the top 80 units of it.
Object& Dialog(Object& parent, const DialogLook& look);

/// The same as the whole of a popup: modal, and opening with the animation of its kind.
Object& Dialog(Popup& popup, const DialogLook& look);
Object& Dialog(AnimatedPopup& popup, const DialogLook& look);

/// A scene's popup manager with its shadow. Add it last, so that popups lie on top.
ManagerPopup& PopupLayer(Object& canvas);

/// Registers the template of the popup T. `build` lays it out on an object that fills the screen.
template <class T>
void RegisterPopup(void (*build)(T&)) {
    Assets::RegisterTemplate(std::string(TypeName<T>()), [build](Object& root) {
        root.rect = Place::Fill();
        root.Add<CanvasGroup>();
        build(root.Add<T>());
    });
}

}  // namespace gabblo::Kit
