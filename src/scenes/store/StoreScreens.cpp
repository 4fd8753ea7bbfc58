/*
 * Lays out the remove-ads offer and the notice about a purchase. RegisterStore only registers a
 * template; BuildOffer runs when a popup is made from it, fills the panel and wires the buttons,
 * price labels and waiting cover into the popup and its IAPItemUI. The order of calls in
 * BuildOffer is also the drawing order, so the cover comes after what it hides.
 * BuildPurchaseNotice stands apart, with its own canvas.
 */
#include "scenes/store/StoreScreens.h"

#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"
#include "store/PopupRemoveAds.h"
#include "store/ShowNotification.h"
#include "ui/widgets/EffectButton.h"

namespace gabblo {
namespace {

// The column in BuildPerks fits exactly three rows: 3 * 88 + 2 * 15 = 294. Another perk needs 103
// units more height there.
constexpr const char* perks[] = {"No ad breaks in a match", "No banners, ever", "Keep your bonus videos"};

// Keeps its object as wide as the text that it crosses out.
class StrikeThrough : public Component {
public:
    Handle<Label> label;

protected:
    // Follows the text each frame, since the price is filled in after the popup is built. In a
    // label 270 wide, a text of 180 gives a line of 200, and one of 400 is held to 290. An empty
    // text gives no line at all.
    void OnLateUpdate() override {
        const float room = label->Owner().Size().x;
        Owner().rect.sizeDelta.x = label->text.empty() ? 0 : std::min(label->PreferredSize().x, room) + 20;
    }
};

// Replaces the whole local rotation. Motion does the same every update, so the two can't share an
// object.
void Tilt(Object& object, float degrees) {
    object.localRotation = glm::angleAxis(glm::radians(degrees), worldForward);
}

void BuildEmblem(Object& panel) {
    const Sprite sunny = Sprites::Box({.fill = {Palette::yellow.light, Palette::yellow.base},
                                       .radius = 44,
                                       .outline = 5,
                                       .outlineColor = Palette::ink});
    Object& card = Kit::Picture(panel, "Emblem", Place::TopLeft({56, -110}, {380, 380}), sunny).Owner();

    // Motion sits on this inner node so that the card stays still while the sign sways. The bar is
    // a child without Motion and keeps its 45 degrees to the ring.
    Object& sign = Kit::Node(card, "Sign", Place::Centre({}, {300, 300}));
    sign.Add<Motion>(Motion::Look{.bob = 6, .sway = 5});
    const Sprite ring = Sprites::Box(
        {.fill = Palette::white, .radius = Looks::round, .outline = 30, .outlineColor = Palette::red.base});
    Kit::Picture(sign, "Ring", Place::Fill(), ring);
    Kit::Body(sign, Place::Fill(36), "ADS", 104);
    Tilt(Kit::Picture(sign, "Bar", Place::Centre({}, {280, 22}), Looks::Flat(Palette::red.base, 4)).Owner(), -45);

    Kit::Icon(card, Place::TopRight({26, 26}, {110, 110}), "✨").Owner().Add<Motion>(Motion::Look{.sway = 12});
    Kit::Icon(card, Place::BottomLeft({-26, -22}, {120, 120}), "🎉");
}

void BuildPerks(Object& panel) {
    Kit::Body(panel, Place::TopRight({-50, -104}, {660, 80}), "All party, no waiting!", 58, Align::Start);
    Object& list = Kit::Column(panel, "Perks", Place::TopRight({-50, -196}, {660, 294}), 15);
    for (const char* perk : perks) {
        Object& row = Kit::Picture(list, "Perk", Place::Sized({660, 88}), Looks::Well()).Owner();
        const Sprite disc = Looks::Flat(Palette::green.base, Looks::round);
        Object& mark = Kit::Picture(row, "Mark", Place::Left({16, 0}, {62, 62}), disc).Owner();
        Kit::Picture(mark, "Tick", Place::Fill(9), Looks::Tick());
        Kit::Body(row, Place::Fill({.left = 98, .right = 16}), perk, 43, Align::Start);
    }
}

// The label starts empty, which also keeps its strike at zero width until a price is set.
Label& BuildFormerPrice(Object& panel) {
    Label& label = Kit::Body(panel, Place::Bottom({-404, 130}, {270, 80}), {}, 56);
    label.style.color = Palette::softInk;
    // Body text wraps by default; the strike needs the width of a single line.
    label.style.wrap = false;
    Object& line =
        Kit::Picture(label.Owner(), "Strike", Place::Centre({}, {0, 7}), Looks::Flat(Palette::red.base, 3)).Owner();
    line.Add<StrikeThrough>().label = label;
    Tilt(line, 9);
    return label;
}

// Leaves the close button free: nothing bounds the wait for the store.
Object& BuildProgress(Object& panel) {
    // Lies over the buy button and both prices. As a raycast target it takes their taps while it
    // is active, and it stays hidden until the object kept in m_LoadIAP is activated.
    Image& cover =
        Kit::Picture(panel, "Progress", Place::Bottom({0, 30}, {1100, 230}), Looks::Flat(Palette::paper, 30));
    cover.raycastTarget = true;
    Kit::BusyDots(cover.Owner(), Place::Centre({0, 36}, {400, 70}));
    Kit::Body(cover.Owner(), Place::Centre({0, -46}, {900, 60}), "Waiting for the store");
    cover.SetActive(false);
    return cover.Owner();
}

void BuildOffer(PopupRemoveAds& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "Remove ads", .size{1200, 780}, .tone = Palette::pink});
    BuildEmblem(panel);
    BuildPerks(panel);

    // The text matters beyond its first look: an icon without text would leave txt unset, and the
    // price below shares that label.
    popup.removeAdsBtn = Kit::Button(panel, "Buy", Place::Bottom({0, 96}, {480, 140}), {.text = "Buy", .textSize = 72});
    popup.removeAdsBtn->Owner().Add<EffectButton>();
    Kit::Body(panel, Place::Bottom({0, 36}, {900, 50}), "Pay once, yours for ever", 36).style.color = Palette::softInk;

    auto& price = panel.Add<IAPItemUI>();
    price.valueIAP = "iap_4.99";
    price.txtPriceCurrent = popup.removeAdsBtn->txt;
    price.txtPriceOld = BuildFormerPrice(panel);

    popup.m_LoadIAP = BuildProgress(panel);
    popup.closeBtn = Kit::CloseButton(panel);
}

}  // namespace

void RegisterStore() {
    // The popup type is deduced from BuildOffer's parameter, and its type name becomes the
    // template's name.
    Kit::RegisterPopup(BuildOffer);
}

void BuildPurchaseNotice(Object& parent) {
    Object& canvas = Kit::ScreenCanvas(parent, "PurchaseNotice", 20);
    Label& text = Kit::Notice(canvas, "Notice", Place::Centre({0, -330}, {1000, 110}));
    // Relies on Notice placing its label directly under the object that holds the plate's Image.
    Object& plate = *text.Owner().Parent();
    plate.Get<Image>()->sprite =
        Looks::Flat(Palette::purple.dark, Looks::round);  // solid: it lies over the offer's text
    plate.Add<ShowNotification>().text_content = text;
}

}  // namespace gabblo
