/*
 * Builds small UI objects in code. AddImage, AddBox and AddText hang a named child under the
 * parent through AddGroup and return its new component, so callers reach the object through
 * Owner(). A box's colours go into its sprite, while the image's own colour serves MakeButton's
 * press tint.
 */
#include "desktop/standins/view/CardKit.h"

#include "engine/ui/Pointer.h"

namespace gabblo::CardKit {
namespace {

// Release sets the graphic to white, whatever colour it had before, so a button's own colour
// belongs in its sprite.
class Button final : public Component, public PointerHandler {
public:
    explicit Button(Action onTap) : onTap(std::move(onTap)) {}

    void OnPointerDown(const PointerEvent&) override { Owner().Get<Graphic>()->color = {0.82f, 0.82f, 0.82f}; }
    void OnPointerUp(const PointerEvent&) override { Owner().Get<Graphic>()->color = white; }
    void OnPointerClick(const PointerEvent&) override { onTap(); }

private:
    Action onTap;
};

}  // namespace

RectTransform At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .anchoredPosition = offset, .sizeDelta = size};
}

// Margins of 36 and 240 in a parent 840 wide give a size of -276, so 564 remain, and an offset of
// -102, half the difference of the margins.
RectTransform Fill(Vec2 before, Vec2 after) {
    return {.anchorMin{0}, .anchorMax{1}, .anchoredPosition = (before - after) / 2.0f, .sizeDelta = -(before + after)};
}

Object& AddGroup(Object& parent, std::string name, const RectTransform& place) {
    Object& group = parent.AddChild(std::move(name));
    group.rect = place;
    return group;
}

Image& AddImage(Object& parent, std::string name, const RectTransform& place, Sprite sprite) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& AddBox(Object& parent, std::string name, const RectTransform& place, const BoxStyle& style) {
    return AddImage(parent, std::move(name), place, Sprites::Box(style));
}

Label& AddText(Object& parent, std::string text, const RectTransform& place, const TextStyle& style) {
    Label& label = AddGroup(parent, "Text", place).Add<Label>();
    label.text = std::move(text);
    label.style = style;
    return label;
}

// The caption is a child of the box, so the box is the returned label's Owner().Parent(). A height
// of 112 gives a radius of 56, side margins of 28 and text of about 47; below a height of about 52
// the text stays at 22.
Label& AddPill(Object& parent, std::string name, const RectTransform& place, std::string text, Color fill,
               Color textColor) {
    const float height = place.sizeDelta.y;
    Object& pill = AddBox(parent, std::move(name), place, {.fill = fill, .radius = height / 2}).Owner();
    const Vec2 margin{height / 4, 0};
    return AddText(pill, std::move(text), Fill(margin, margin),
                   {.size = std::max(height * 0.42f, 22.0f), .color = textColor});
}

void MakeButton(Object& object, Action onTap) {
    object.Get<Graphic>()->raycastTarget = true;
    object.Add<Button>(std::move(onTap));
}

}  // namespace gabblo::CardKit
