/*
 * Draws a mock ad for a card and keeps it in step with the card's state. OnCreate picks a product
 * and one of four layouts: full screen, strip, tile or icon. The layouts leave behind pointers to
 * the parts that change, namely the picture, the close button, the countdown and the reward, and
 * Follow updates whichever of them exist. Clicks and closing go to the screen by the card's id.
 */
#include "desktop/standins/view/AdCardView.h"

#include <fmt/core.h>

#include "desktop/standins/ads/AdScreen.h"
#include "desktop/standins/view/CardKit.h"
#include "engine/ui/ShortcutKey.h"

namespace gabblo {

using namespace CardKit;

struct MockProduct {
    const char* emoji;
    const char* name;
    const char* slogan;
    Color light;
    Color dark;
};

namespace {

constexpr MockProduct products[] = {
    {"🦆", "Quack Academy", "Speak fluent duck in seven days", Color::Hex(0x35B6E8), Color::Hex(0x1F5FC9)},
    {"🧦", "Sock Finder", "Every lonely sock deserves a match", Color::Hex(0xB07BF2), Color::Hex(0x6338C2)},
    {"🍕", "Moon Pizza", "Still warm after 384,000 km", Color::Hex(0xFF9A52), Color::Hex(0xDB4538)},
    {"🐌", "Snail Grand Prix", "The race that lasts all summer", Color::Hex(0x3CCB93), Color::Hex(0x0F8572)},
    {"🌵", "Cuddle Cactus", "The pet that keeps its distance", Color::Hex(0xF77FAE), Color::Hex(0xC22F77)},
};

constexpr float widestStripDp = 468;
constexpr Color shade{0, 0, 0, 0.28f};

// The source's number is the index into `sources`, so the names must stay in the order of that
// enum.
std::string Caption(const AdCard& card) {
    constexpr std::string_view sources[] = {"AdMob", "MAX", "native SDK"};
    const std::string_view format = card.kind == AdKind::AppOpen      ? "App open"
                                    : card.kind == AdKind::NativeFull ? "Full-screen native"
                                                                      : ToString(card.kind);
    return fmt::format("{} · {} stand-in", format, sources[static_cast<int>(card.source)]);
}

// Rounds up, so the count shows 1 until the moment is reached: for a moment of 5 with 4.2 seconds
// seen, 0.8 becomes 1. Past the moment it gives 0 or less, so callers hide or replace the text by
// then.
int SecondsUntil(const AdCard& card, double moment) {
    return static_cast<int>(std::ceil(moment - card.secondsSeen));
}

Sprite Cross() {
    return Sprites::Drawn([](UiMesh& mesh, Rect area) {
        const Rect arms = area.Inset(area.Width() * 0.34f);
        const float thickness = area.Width() * 0.09f;
        mesh.Ellipse(area, white);
        mesh.Line(arms.min, arms.max, thickness, ink);
        mesh.Line({arms.min.x, arms.max.y}, {arms.max.x, arms.min.y}, thickness, ink);
    });
}

Sprite Backdrop(const MockProduct& product) {
    // Capturing by reference holds even if the drawing runs later, because the products are static
    // constants.
    return Sprites::Drawn([&product](UiMesh& mesh, Rect area) {
        // The first two numbers place a centre as shares of the area, and the third is a size as a
        // share of its height. Using the height for both axes keeps the bubbles round on a wide
        // area.
        constexpr Vec3 bubbles[] = {
            {0.06f, 0.12f, 0.55f}, {0.92f, 0.78f, 0.7f}, {0.52f, 1.02f, 0.32f}, {0.8f, 0.1f, 0.18f}};
        mesh.Quad(area, {product.light, product.dark});
        for (const Vec3& bubble : bubbles)
            mesh.Ellipse(Rect::Centred(area.min + area.Size() * Vec2(bubble), Vec2(bubble.z * area.Height())),
                         white.WithAlpha(0.08f));
    });
}

void AddBadge(Object& parent, const RectTransform& place) {
    AddPill(parent, "Badge", place, "Test ad", Color::Hex(0xFFD84A), ink);
}

/// The product's emoji on a patch of its colours.
void AddPicture(Object& parent, const MockProduct& product, const RectTransform& place) {
    Object& patch = AddBox(parent, "Picture", place, {.fill{product.light, product.dark}, .radius = 16}).Owner();
    AddImage(patch, "Emoji", {.anchorMin{0.16f}, .anchorMax{0.84f}}, Sprites::Emoji(product.emoji));
}

}  // namespace

void AdCardView::OnCreate() {
    // The id picks the product, so a card keeps its product and successive ids take turns: with
    // five products, id 7 gives index 2, Moon Pizza.
    const MockProduct& product = products[card.id % std::size(products)];
    if (IsFullscreen(card.kind)) return BuildFullscreen(product);

    Vec2 sizeDp(card.frame.size.width, card.frame.size.height);
    // A 320 by 50 frame is a strip, since 320 is more than 110. A 300 by 250 frame is not, and
    // with no side under 170 it becomes a tile; 120 by 120 becomes an icon.
    const bool isStrip = sizeDp.x > 2.2f * sizeDp.y && sizeDp.y <= 160;
    // Comes after the strip test, so narrowing cannot change the layout: a 728 by 90 banner stays
    // a strip, 468 wide.
    if (card.kind == AdKind::Banner) sizeDp.x = std::min(sizeDp.x, widestStripDp);
    // Follow reads this size back each time it places the card, so the narrowed width lasts.
    const Vec2 size = Owner().rect.sizeDelta = sizeDp * unitsPerDp;

    AddBox(Owner(), "Card", Fill(Vec2(4), Vec2(4)), {.fill = white, .radius = 22, .shadow = 10}).raycastTarget = true;
    if (isStrip) {
        BuildStrip(product, size);
    } else if (std::min(sizeDp.x, sizeDp.y) < 170) {
        BuildIcon(product, size);
    } else {
        BuildTile(product, size);
    }
    // Without a time to close there is neither button nor countdown, and Follow skips both.
    if (card.closableAfter) AddClose(At({1, 1}, {-24, -24}, Vec2(64)));
}

void AdCardView::BuildFullscreen(const MockProduct& product) {
    Owner().rect = Fill();
    AddImage(Owner(), "Backdrop", Fill(), Backdrop(product)).raycastTarget = true;
    AddBadge(Owner(), At({0, 1}, {48, -56}, {220, 80}));
    AddText(Owner(), Caption(card), At({0, 1}, {292, -56}, {800, 80}), {.size = 32, .align = Align::Start});
    AddText(Owner(), "Not a real ad. Nothing leaves this computer.", At({0.5f, 0}, {0, 36}, {1200, 50}),
            {.size = 30, .color = white.WithAlpha(0.8f)});

    Object& body = AddGroup(Owner(), "Body", At(Vec2(0.5f), {}, {1480, 520}));
    Object& disc =
        AddBox(body, "Disc", At({0, 0.5f}, {}, Vec2(500)), {.fill = white, .radius = 250, .shadow = 40}).Owner();
    picture = AddImage(disc, "Emoji", At(Vec2(0.5f), {}, Vec2(300)), Sprites::Emoji(product.emoji)).Owner();
    AddText(body, product.name, At({1, 1}, {0, -40}, {890, 140}), {.size = 104, .align = Align::Start});
    AddText(body, product.slogan, At({1, 1}, {0, -190}, {890, 70}), {.size = 46, .align = Align::Start});
    AddAction(body, At({0, 0}, {590, 70}, {420, 120}), white, product.dark);

    if (card.kind == AdKind::Rewarded)
        reward = AddPill(Owner(), "Reward", At({0.5f, 0}, {0, 120}, {900, 92}), {}, shade, white);
    // Added for every full-screen card, so such a card needs a `closableAfter`: Follow reads it
    // whenever the button exists.
    AddClose(At({1, 1}, {-48, -40}, Vec2(112)));
    // As the game's popups do. Only while its button shows, so the ad's own countdown still holds.
    close->Add<ShortcutKey>().key = Key::Escape;
}

// Lays out picture, text and button from left to right. For a size of 1000 by 140 the picture is
// 112 wide, the text starts at 144, the button takes its limit of 200, and 1000 - 144 - 200 - 42
// leaves 614 for the text. The badge shares the name's line, which is why the name starts 120
// further in and is 120 narrower.
void AdCardView::BuildStrip(const MockProduct& product, Vec2 size) {
    constexpr float margin = 14;
    const float side = size.y - 2 * margin;
    const float textLeft = side + 2 * margin + 4;
    const float actionWidth = std::min(size.x * 0.24f, 200.0f);
    const float textWidth = size.x - textLeft - actionWidth - 3 * margin;
    const float line = std::min(size.y * 0.34f, 50.0f);

    AddPicture(Owner(), product, At({0, 0.5f}, {margin, 0}, Vec2(side)));
    AddBadge(Owner(), At({0, 0.5f}, {textLeft, line * 0.55f}, {108, 32}));
    AddText(Owner(), product.name, At({0, 0.5f}, {textLeft + 120, line * 0.55f}, {textWidth - 120, line}),
            {.size = line * 0.76f, .color = ink, .align = Align::Start});
    AddText(Owner(), product.slogan, At({0, 0.5f}, {textLeft, -line * 0.55f}, {textWidth, line}),
            {.size = line * 0.6f, .color = softInk, .align = Align::Start});
    AddAction(Owner(), At({1, 0.5f}, {-margin - 6, 0}, {actionWidth, std::min(side * 0.8f, 68.0f)}), product.dark,
              white);
}

// The fixed heights stack up from the bottom: button 22 to 90, slogan 102 to 138, name 140 to 188.
// The picture fills the rest from 196, so a change to one row has to be carried to those above.
void AdCardView::BuildTile(const MockProduct& product, Vec2 size) {
    const float textWidth = size.x - 48;
    AddPicture(Owner(), product, Fill({16, 196}, {16, 16}));
    AddBadge(Owner(), At({0, 1}, {28, -28}, {128, 40}));
    AddText(Owner(), product.name, At({0.5f, 0}, {0, 140}, {textWidth, 48}), {.size = 38, .color = ink});
    AddText(Owner(), product.slogan, At({0.5f, 0}, {0, 102}, {textWidth, 36}), {.size = 26, .color = softInk});
    AddAction(Owner(), At({0.5f, 0}, {0, 22}, {std::min(textWidth, 360.0f), 68}), product.dark, white);
}

void AdCardView::BuildIcon(const MockProduct& product, Vec2 size) {
    AddPicture(Owner(), product, Fill(Vec2(12), Vec2(12)));
    // On a narrow icon the badge shrinks to keep 18 free on both sides: a width of 100 leaves 64.
    AddBadge(Owner(), At({0, 1}, {18, -18}, {std::min(size.x - 36, 108.0f), 32}));
}

void AdCardView::AddAction(Object& parent, const RectTransform& place, Color fill, Color textColor) {
    Label& caption = AddPill(parent, "Action", place, "Learn more", fill, textColor);
    // The label sits inside the pill, so its parent is what becomes the button. The handler may
    // hold the label by reference because the label belongs to that button.
    MakeButton(*caption.Owner().Parent(), [this, &caption] {
        caption.text = "Just a test!";
        screen.Click(card.id);
    });
}

// The countdown and the cross share one place, and Follow shows one at a time.
void AdCardView::AddClose(const RectTransform& place) {
    countdown = AddPill(Owner(), "Countdown", place, {}, shade, white);
    close = AddImage(Owner(), "Close", place, Cross()).Owner();
    MakeButton(*close, [this] { screen.Close(card.id); });
}

void AdCardView::Follow(const AdCard& current) {
    if (!IsFullscreen(current.kind)) {
        const auto& [anchor, offset, size] = current.frame;
        // The frame measures down from the top while the interface measures up, so the vertical
        // anchor and offset are flipped: anchor 0 becomes 1, and an offset of 10 becomes -10
        // before scaling.
        Owner().rect = At({anchor.x, 1 - anchor.y}, Vec2(offset.x, -offset.y) * unitsPerDp, Owner().rect.sizeDelta);
    }
    // Sways between -7 and 7, about once every 2.1 seconds, by the card's own clock.
    if (picture) picture->localRotation = Euler({0, 0, 7 * std::sin(current.secondsSeen * 3)});
    if (close) {
        close->SetActive(current.CanClose());
        // The label's parent is switched, so that the pill behind the number goes too.
        countdown->Owner().Parent()->SetActive(!current.CanClose());
        countdown->text = std::to_string(SecondsUntil(current, *current.closableAfter));
    }
    if (reward) {
        reward->text = current.WasWatched() ? "🎁 Reward earned! Close the ad to collect it."
                                            : fmt::format("Keep watching: your reward is ready in {}",
                                                          SecondsUntil(current, longestAdSeconds));
    }
}

}  // namespace gabblo
