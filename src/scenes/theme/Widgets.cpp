/*
 * Assembles larger controls from the kit's simple pieces. Each function adds an object under the
 * parent, fits it with components, hands these the child parts they are to drive, and returns a
 * reference to the part that callers go on to use. Inner measures are mostly derived from the size
 * of the place passed in, so that size should be settled before the call.
 */
#include "scenes/theme/Widgets.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "scenes/theme/Motion.h"

namespace gabblo::Kit {
namespace {

Sprite Pill(Paint fill) {
    return Sprites::Box({.fill = fill, .radius = Looks::round, .outline = 5, .outlineColor = Palette::ink});
}

}  // namespace

UIToggleSwitch& Toggle(Object& parent, std::string name, RectTransform place) {
    // Made without a sprite, because the toggle holds one for each of its two states.
    Image& bar = Picture(parent, std::move(name), place, nullptr);
    bar.raycastTarget = true;
    bar.Owner().Add<EasyButton>();

    const Vec2 size = bar.Owner().Size();
    auto& toggle = bar.Owner().Add<UIToggleSwitch>();
    toggle.barOnSprite = Pill({Palette::green.base, Palette::green.light});
    toggle.barOffSprite = Pill({Palette::grey.base, Palette::grey.light});
    toggle.knob =
        Picture(bar.Owner(), "Knob", Place::Centre({}, Vec2(size.y - 16)), Pill({Palette::white, Palette::well}));
    // Offsets from the bar's centre. At 190x96 the knob is 80 across and moves to 47 on either
    // side, which leaves a gap of 8 at the end, the same as above and below.
    toggle.knobOnX = (size.x - size.y) / 2;
    toggle.knobOffX = -toggle.knobOnX;
    return toggle;
}

PageDots& Dots(Object& parent, RectTransform place) {
    auto& dots = Row(parent, "Dots", place, 18).Add<PageDots>();
    dots.activeSprite = Pill({Palette::yellow.light, Palette::yellow.base});
    dots.inactiveSprite = Looks::Flat(Palette::grey.light, Looks::round);
    // Captures nothing, so it can be kept and called after this function has returned. The image
    // gets no sprite here, as the two looks belong to `PageDots`.
    dots.dotTemplate = [](Object& dot) {
        dot.rect = Place::Sized({32, 32});
        dot.Add<Image>();
    };
    return dots;
}

InputField& TextBox(Object& parent, std::string name, RectTransform place, std::string placeholder) {
    const Sprite frame = Sprites::Box(
        {.fill = {Palette::well, Palette::white}, .radius = 28, .outline = 5, .outlineColor = Palette::ink});
    Image& box = Picture(parent, std::move(name), place, frame);
    box.raycastTarget = true;

    // Shared by the placeholder and the label, so that typed text appears where the hint stood.
    const RectTransform inside = Place::Fill({.left = 28, .right = 28, .top = 8, .bottom = 8});
    const float size = box.Owner().Size().y / 2;
    auto& field = box.Owner().Add<InputField>();
    field.highlight =
        Picture(box.Owner(), "Selection", Place::Centre({}, {0, size * 1.3f}), Looks::Flat(Palette::blue.light, 10))
            .Owner();
    field.placeholder = Write(box.Owner(), inside, std::move(placeholder), {size, Palette::grey.base}).Owner();
    field.label = Write(box.Owner(), inside, {}, {size, Palette::ink});
    return field;
}

ScrollView& Scroller(Object& parent, std::string name, RectTransform place) {
    Object& window = Node(parent, std::move(name), place);
    window.Add<TouchArea>();
    window.Add<RectClip>();
    auto& view = window.Add<ScrollView>();
    // With the pivot on the top edge, a growing height extends downwards and the first item stays
    // in place.
    view.content = Node(window, "Content", {.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5f, 1}});
    return view;
}

Object& BusyDots(Object& parent, RectTransform place) {
    // Needs a place with a fixed height: in one that stretches, `sizeDelta` is not the height. A
    // height of 60 gives dots of 36, gaps of 18 and a bob of 12.
    const float size = place.sizeDelta.y * 0.6f;
    Object& row = Row(parent, "Busy", place, size / 2);
    float phase = 0;
    for (const Tone& tone : {Palette::yellow, Palette::pink, Palette::blue, Palette::green}) {
        Image& dot = Picture(row, "Dot", Place::Sized(Vec2(size)), Pill({tone.light, tone.base}));
        // The phase is advanced before use, so the four dots get 0.16, 0.32, 0.48 and 0.64 and
        // move one after another.
        dot.Owner().Add<Motion>(Motion::Look{.bob = size / 3, .period = 0.9f, .phase = phase += 0.16f});
    }
    return row;
}

Label& Notice(Object& parent, std::string name, RectTransform place) {
    Image& plate = Picture(parent, std::move(name), place, Looks::Plate());
    // Sits on the plate, the parent given to the returned label, so that both can be faded as one.
    plate.Owner().Add<CanvasGroup>();
    return Heading(plate.Owner(), Place::Fill({.left = 50, .right = 50}), {}, 46);
}

}  // namespace gabblo::Kit
