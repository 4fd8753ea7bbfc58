#pragma once

#include "scenes/theme/Kit.h"
#include "ui/widgets/PageDots.h"
#include "ui/widgets/UIToggleSwitch.h"

namespace gabblo {
class InputField;
class ScrollView;
}  // namespace gabblo

/// The kit's larger controls.
namespace gabblo::Kit {

/// Looks best at about 190x96.
UIToggleSwitch& Toggle(Object& parent, std::string name, RectTransform place);
PageDots& Dots(Object& parent, RectTransform place);
InputField& TextBox(Object& parent, std::string name, RectTransform place, std::string placeholder);

/// Its `content` spans the width and hangs from the top: give that a layout group with `fitContent`.
ScrollView& Scroller(Object& parent, std::string name, RectTransform place);

/// A row of bouncing dots: something is under way.
Object& BusyDots(Object& parent, RectTransform place);

/// Lies over a scene for the length of a message: wraps its label, which it returns, in a dark plate.
Label& Notice(Object& parent, std::string name, RectTransform place);

}  // namespace gabblo::Kit
