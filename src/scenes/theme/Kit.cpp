/*
 * Builds the interface from a few layers of helpers: Node makes a placed child, Picture and Write
 * put an image or a label on it, and buttons, bars and dialogs are made of those. Each call
 * creates its objects at once, and later siblings lie above earlier ones, so the order of calls
 * sets what covers what. Some sizes are read while building, so a parent needs its final size
 * before such children are added.
 */
#include "scenes/theme/Kit.h"

#include "engine/ui/ShortcutKey.h"
#include "scenes/theme/PartyBackdrop.h"

namespace gabblo::Kit {
namespace {

// Centres an icon and a text together, however the text changes.
class IconBesideText : public Component {
public:
    Handle<Object> icon;
    Handle<Label> label;

protected:
    // The icon takes 1.2 times its width, which leaves a gap of 0.2, and the text gets a quarter
    // of its font size as slack. With an owner 300 wide, an icon of 50, a text of 100 and font
    // size 40, the text box is 110 wide: the icon spans -85 to -35 and the box -25 to 85, centred
    // as a pair. A longer text is held to the remaining 240. A hidden icon takes no room, so the
    // text is centred alone.
    void OnLateUpdate() override {
        const float iconWidth = icon->IsActiveSelf() ? icon->Size().x * 1.2f : 0;
        const float room = Owner().Size().x - iconWidth;
        const float textWidth = std::min(label->PreferredSize().x + label->style.size / 4, room);
        icon->rect.anchoredPosition.x = -textWidth / 2 - (iconWidth - icon->Size().x) / 2;
        label->Owner().rect = Place::Centre({iconWidth / 2, 0}, {textWidth, Owner().Size().y});
    }
};

Object& Stack(Object& object, StackLayout::Direction direction, float spacing) {
    auto& layout = object.Add<StackLayout>();
    layout.direction = direction;
    layout.spacing = spacing;
    return object;
}

}  // namespace

// The canvas is fitted before it is returned, because Button and Logo read sizes under it as they
// are built.
Object& ScreenCanvas(Object& parent, std::string name, int sortingOrder) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<CanvasScaler>();
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    return object;
}

Object& Node(Object& parent, std::string name, RectTransform place) {
    Object& object = parent.AddChild(std::move(name));
    object.rect = place;
    return object;
}

Object& Row(Object& parent, std::string name, RectTransform place, float spacing) {
    return Stack(Node(parent, std::move(name), place), StackLayout::Direction::Row, spacing);
}

Object& Column(Object& parent, std::string name, RectTransform place, float spacing) {
    return Stack(Node(parent, std::move(name), place), StackLayout::Direction::Column, spacing);
}

Image& Picture(Object& parent, std::string name, RectTransform place, Sprite sprite) {
    auto& image = Node(parent, std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Image& Icon(Object& parent, RectTransform place, const std::string& emoji) {
    return Picture(parent, "Icon", place, Sprites::Emoji(emoji));
}

Label& Write(Object& parent, RectTransform place, std::string text, const TextStyle& style) {
    auto& label = Node(parent, "Text", place).Add<Label>();
    label.text = std::move(text);
    label.style = style;
    return label;
}

Label& Heading(Object& parent, RectTransform place, std::string text, float size, Align align) {
    return Write(parent, place, std::move(text), Looks::Heading(size, align));
}

Label& Body(Object& parent, RectTransform place, std::string text, float size, Align align) {
    return Write(parent, place, std::move(text), Looks::Body(size, align));
}

// The button's own image takes the taps and swaps sprites, while text and icon sit on a separate
// face object that can move on a press.
EasyButton& Button(Object& parent, std::string name, RectTransform place, const ButtonLook& look) {
    Image& image = Picture(parent, std::move(name), place, Looks::Chunky(look.tone, look.radius));
    image.raycastTarget = true;

    auto& button = image.Owner().Add<EasyButton>();
    button.img = image;
    button.normalSprite = image.sprite;
    button.pressedSprite = Looks::Pressed(look.tone, look.radius);
    button.disableSprite = Looks::Chunky(Palette::grey, look.radius);
    button.enableSpriteFX = true;
    // Equals Looks::depth minus the lip of 4 in Looks::Pressed, so text and icon sink as far as
    // the drawn top. Change the three together.
    button.DownPixel = 8;

    // The larger bottom inset centres the content on the raised face instead of on the whole shape
    // with its lip.
    Object& face = Node(image.Owner(), "Face", Place::Fill({.left = 22, .right = 22, .top = 5, .bottom = 15}));
    button.Down = face;
    // Measured once: a button 140 high has a face of 120, so its text defaults to 60 and its icon
    // to about 82. Resizing the button later changes neither.
    const float height = face.Size().y;
    Object* icon = nullptr;
    if (look.icon) icon = &Picture(face, "Icon", Place::Centre({}, Vec2(height * 0.68f)), look.icon).Owner();
    // An icon alone stays centred, and txt is left unset.
    if (icon && look.text.empty()) return button;

    button.txt = Heading(face, Place::Fill(), look.text, look.textSize > 0 ? look.textSize : height * 0.5f);
    // From here on the pair's late update places the label, overriding its Fill.
    if (icon) {
        auto& pair = face.Add<IconBesideText>();
        pair.icon = icon;
        pair.label = button.txt;
    }
    return button;
}

EasyButton& RoundButton(Object& parent, std::string name, RectTransform place, Sprite icon, Tone tone) {
    return Button(parent, std::move(name), place, {.icon = std::move(icon), .tone = tone, .radius = Looks::round});
}

EasyButton& CloseButton(Object& panel) {
    EasyButton& button =
        RoundButton(panel, "Close", Place::TopRight({30, 34}, {104, 108}), Looks::Cross(), Palette::red);
    button.Owner().Add<ShortcutKey>().key = Key::Escape;
    return button;
}

// The touch area stands in for the image that other buttons use to receive taps. img and the
// sprites stay unset.
EasyButton& MakeTappable(Object& object) {
    object.Add<TouchArea>();
    return object.Add<EasyButton>();
}

// The inset of 7 leaves the track visible as a rim. To move or hide the whole bar, go through the
// parent of the returned image.
Image& ProgressBar(Object& parent, std::string name, RectTransform place, Tone tone) {
    Image& track = Picture(parent, std::move(name), place, Looks::Flat(Palette::ink, Looks::round));
    const Sprite bar = Sprites::Box({.fill = {tone.light, tone.base}, .radius = Looks::round, .gloss = 0.35f});
    return Picture(track.Owner(), "Bar", Place::Fill(7), bar);
}

// The portrait is a stock emoji until the caller replaces its sprite. The frame around it is the
// parent of the returned image.
Image& Avatar(Object& parent, RectTransform place, Tone tone) {
    const Sprite frame = Sprites::Box(
        {.fill = {tone.light, tone.base}, .radius = Looks::round, .outline = 4, .outlineColor = Palette::ink});
    return Picture(Picture(parent, "Avatar", place, frame).Owner(), "Portrait", Place::Fill(4), Sprites::Emoji("🙂"));
}

Object& Backdrop(Object& parent, Tone tone) {
    Object& object = Node(parent, "Backdrop");
    object.Add<PartyBackdrop>().tone = tone;
    return object;
}

Object& Shade(Object& parent, std::string name) {
    Image& shade = Picture(parent, std::move(name), Place::Fill(), nullptr);
    shade.color = Palette::shade;
    // Stops taps from reaching what lies below; the colour alone would only dim it.
    shade.raycastTarget = true;
    return shade.Owner();
}

Object& Dialog(Object& parent, const DialogLook& look) {
    Image& panel = Picture(parent, "Panel", Place::Centre({0, 40}, look.size), Looks::Panel());
    panel.raycastTarget = true;
    if (look.title.empty()) return panel.Owner();

    // The ribbon is 300 narrower than the panel within limits: 1000 gives 700, 1200 is held to
    // 820, and 700 is raised to 460.
    const Vec2 size(std::clamp(look.size.x - 300, 460.0f, 820.0f), 124);
    Image& ribbon = Picture(panel.Owner(), "Title", Place::Top({0, 54}, size), Looks::Chunky(look.tone, 44));
    Heading(ribbon.Owner(), Place::Fill({.left = 36, .right = 36, .bottom = 10}), look.title, 62);
    return panel.Owner();
}

Object& Dialog(Popup& popup, const DialogLook& look) {
    popup.ShowAnim = popup.IgnoreTimeScale = true;
    // Spans the popup's whole object, so taps beside the panel go no further either.
    popup.Owner().Add<TouchArea>();
    return Dialog(popup.Owner(), look);
}

Object& Dialog(AnimatedPopup& popup, const DialogLook& look) {
    popup.Owner().Add<TouchArea>();
    // Calls the overload for a plain Object, which builds the panel. This kind of popup also keeps
    // a handle to it.
    popup.panel = Dialog(popup.Owner(), look);
    return *popup.panel;
}

ManagerPopup& PopupLayer(Object& canvas) {
    auto& manager = Node(canvas, "Popups").Add<ManagerPopup>();
    manager.nShadow = Shade(manager.Owner(), "Shadow");
    return manager;
}

}  // namespace gabblo::Kit
