/*
 * Draws small canvases and checks the pixels that come out, for order, clipping, fills, edges and
 * text. Paint and Write build elements under a canvas, Draw captures the screen into picture, and
 * Shows and Ink read that capture, so a change is seen after the next Draw. Many text tests draw
 * twice and compare the results instead of expecting fixed pixels. The specimen saves a picture
 * without checking it, and the last test uses a glyph atlas directly, without a canvas.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

constexpr Color red = Color::Hex(0xFF0000), green = Color::Hex(0x00FF00), blue = Color::Hex(0x0000FF);

/// One canvas unit is one pixel, from the bottom-left corner of the parent.
class CanvasPassTest : public testing::Test {
protected:
    static Object& Child(Object& parent, Rect area) {
        Object& child = parent.AddChild("Child");
        // With both anchors in one corner the parent's size adds nothing. An area from (50, 0) to
        // (150, 100) becomes position (100, 50) and size (100, 100).
        child.rect = {.anchorMin = {}, .anchorMax = {}, .anchoredPosition = area.Centre(), .sizeDelta = area.Size()};
        return child;
    }

    static Image& Paint(Object& parent, Rect area, Color color, Sprite sprite = {}) {
        auto& image = Child(parent, area).Add<Image>();
        image.color = color;
        image.sprite = std::move(sprite);
        return image;
    }

    Label& Write(Rect area, std::string text, TextStyle style = {}) {
        auto& label = Child(canvas, area).Add<Label>();
        label.text = std::move(text);
        label.style = style;
        return label;
    }

    void Draw() { picture = host.Capture(); }

    testing::AssertionResult Shows(Pixels at, std::uint32_t rgb) const {
        const glm::ivec3 seen(picture.At(at.x, at.y)), wanted(rgb >> 16, rgb >> 8 & 255, rgb & 255);
        // A difference of 3 in 255 per channel absorbs rounding, such as a quarter of 255 being
        // 63.75 where 64 is wanted.
        if (glm::all(glm::lessThanEqual(glm::abs(seen - wanted), glm::ivec3(3)))) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    /// The box around everything that is not black.
    Rect Ink() const {
        // The box starts inside out, so the first lit pixel sets both corners. An entirely black
        // picture leaves it that way.
        Rect ink{picture.size, {}};
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                const Texel texel = picture.At(x, y);
                // Faint pixels at soft edges are left out, so the box follows the clearly visible
                // part.
                if (texel.r + texel.g + texel.b < 100) continue;
                // The upper corner lies past the pixel, which gives a single lit pixel a width of
                // 1.
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }

    // Has to be declared before the host, whose initialiser reads its size.
    const Rect screen{{}, {400, 300}};
    TestHost host{{.screenSize = screen.max}};
    Object& canvas = host.Spawn([](Object& root) { root.Add<Canvas>(); });
    Bitmap picture;
};

TEST_F(CanvasPassTest, DrawsInSiblingAndCanvasOrderAndSkipsWhatIsOff) {
    // This canvas is spawned after the fixture's own, so its lower sorting order is what puts it
    // underneath.
    Paint(host.Spawn([](Object& root) { root.Add<Canvas>().sortingOrder = -1; }), screen, blue);
    Paint(canvas, {{0, 0}, {100, 100}}, red);
    Paint(canvas, {{50, 0}, {150, 100}}, green);
    // The default colour is white, so if one of these three were drawn it would cover everything
    // below it.
    Paint(canvas, screen, {}).SetEnabled(false);
    Paint(canvas, screen, {}).SetActive(false);
    Paint(canvas, screen, {}, Sprites::Box({.radius = 9})).Owner().SetScale(0);
    Draw();

    EXPECT_TRUE(Shows({49, 50}, 0xFF0000));
    EXPECT_TRUE(Shows({50, 50}, 0x00FF00));
    EXPECT_TRUE(Shows({50, 100}, 0x0000FF));
}

TEST_F(CanvasPassTest, GroupsMultiplyOpacityAndClipsIntersect) {
    Object& outer = Child(canvas, {{0, 0}, {250, 250}});
    Object& inner = Child(outer, {{20, 20}, {400, 300}});
    for (Object* object : {&outer, &inner}) {
        object->Add<RectClip>();
        object->Add<CanvasGroup>().alpha = 0.5f;
    }
    // Larger than both clips, so the edges seen are theirs: from 20, where the inner one starts,
    // to 250, where the outer one ends. The two halves of opacity leave a quarter of red, 0x40.
    Paint(inner, screen.Inset(-100), red);
    // Comes after the clipped group and outside it, to show that neither clip nor opacity carries
    // over to a sibling.
    Paint(canvas, {{300, 0}, {400, 100}}, green);
    Draw();

    EXPECT_TRUE(Shows({20, 20}, 0x400000));
    EXPECT_TRUE(Shows({249, 249}, 0x400000));
    EXPECT_TRUE(Shows({19, 100}, 0));
    EXPECT_TRUE(Shows({250, 100}, 0));
    EXPECT_TRUE(Shows({350, 50}, 0x00FF00));
}

TEST_F(CanvasPassTest, FillNarrowsABoxAndCutsOtherSprites) {
    Paint(canvas, {{0, 0}, {400, 100}}, red, Sprites::Box({.radius = 50})).fillAmount = 0.5f;
    Paint(canvas, {{0, 100}, {400, 200}}, green,
          Sprites::Drawn([](UiMesh& mesh, Rect area) { mesh.Ellipse(area, {}); }))
        .fillAmount = 0.5f;
    Paint(canvas, {{0, 200}, {400, 300}}, blue).fillAmount = 0.75f;
    Draw();

    EXPECT_TRUE(Shows({197, 50}, 0xFF0000));
    // Half the fill makes a narrower box with a rounded right end of its own, so this corner is
    // empty. The ellipse is cut straight at 200 instead and still shows at the same distance from
    // its top.
    EXPECT_TRUE(Shows({197, 95}, 0));
    EXPECT_TRUE(Shows({197, 195}, 0x00FF00));
    EXPECT_TRUE(Shows({200, 150}, 0));
    EXPECT_TRUE(Shows({299, 250}, 0x0000FF));
    EXPECT_TRUE(Shows({300, 250}, 0));
}

TEST_F(CanvasPassTest, EdgesAreOnePixelSoftAtAnyScale) {
    // Scaled to 200 units about its centre, the box begins at 100.5, so pixel 100 is half covered.
    // Softness that grew with the scale would spread over about ten pixels.
    Paint(canvas, Rect::Centred({200.5f, 150}, {20, 20}), {}, Sprites::Box({.radius = 2})).Owner().SetScale(10);
    Draw();

    EXPECT_TRUE(Shows({99, 150}, 0));
    EXPECT_TRUE(Shows({100, 150}, 0x808080));
    EXPECT_TRUE(Shows({101, 150}, 0xFFFFFF));
}

TEST_F(CanvasPassTest, ATextureShowsWhatWasDrawnIntoIt) {
    const auto texture = std::make_shared<Texture>(Pixels(8));
    Paint(canvas, screen, {}, Sprites::FromTexture(texture, 40));
    host.GetRenderer();
    // The sprite was made before this clear, so green on screen means that it reads the texture's
    // present contents.
    texture->AsTarget().Clear(green);
    Draw();

    EXPECT_TRUE(Shows({200, 2}, 0x00FF00));
    EXPECT_TRUE(Shows({2, 2}, 0));
}

TEST_F(CanvasPassTest, TextIsCentredAndShrinksToFit) {
    Label& label = Write(Rect::Centred({200, 150}, {300, 100}), "HOH", {.size = 60});
    Draw();
    EXPECT_LT(glm::distance(Ink().Centre(), {200, 150}), 1.5f);
    // The capitals are 0.7 of the text size high, 42 pixels here.
    EXPECT_NEAR(Ink().Height(), 60 * 0.7f, 2);

    label.text = "A line that is far too long for its rectangle";
    Draw();
    // The rectangle is 300 wide around x = 200, so text shrunk to fit spans 50 to 350.
    EXPECT_NEAR(Ink().min.x, 50, 2);
    EXPECT_NEAR(Ink().max.x, 350, 2);
}

TEST_F(CanvasPassTest, ClearTextKeepsItsRoomAndHasNoOutline) {
    Label& label = Write(screen, "Wait...", {.outline = 3, .outlineColor = red, .shadow = 3});
    label.richText = true;
    Draw();
    const Rect withDots = Ink();

    label.text = "Wait<color=#00000000>...</color>";
    Draw();
    // Centred text would shift right if the clear dots took no room. The right edge must still
    // draw in, which shows that their outline and shadow are gone as well.
    EXPECT_EQ(Ink().min, withDots.min);
    EXPECT_LT(Ink().max.x, withDots.max.x - 15);
}

TEST_F(CanvasPassTest, NamesInEveryScriptNeedTheSystemsTypefaces) {
    for (const char* name : {"さくら", "王小明", "김민준", "محمد", "राहुल", "Mia 🎤 王", "😀 محمد Ali"}) {
        Label& label = Write(screen, name, {.size = 60});
        Draw();
        // Keeps a copy, because the next Draw overwrites picture.
        const Bitmap drawn = picture;

        label.Owner().SetActive(false);
        Fonts::AllowSystemFonts(false);
        // A new label is written while system fonts are off, so its text is shaped without them.
        // Equal pictures would mean that the system's typefaces had made no difference to the
        // name.
        Label& without = Write(screen, name, {.size = 60});
        Draw();
        // The switch is static and outlives this label, so it has to be on again before the next
        // name and the tests that follow.
        Fonts::AllowSystemFonts(true);
        without.Owner().SetActive(false);
        EXPECT_NE(drawn.texels, picture.texels) << name;
    }
}

TEST_F(CanvasPassTest, ArabicLettersJoin) {
    Label& label = Write(screen, "", {.size = 60});
    for (const char* name : {"سعيد", "علي", "فاطمة"}) {
        label.text = name;
        Draw();
        const float joined = Ink().Width();

        // A non-joiner between each two letters draws them apart.
        label.text.clear();
        for (const std::string_view letter : Text::Characters(name)) label.text.append(letter).append("\u200C");
        Draw();
        // Joined letters take up less width than the separate forms; the margin of 5 percent keeps
        // a tiny difference from passing.
        EXPECT_LT(joined, Ink().Width() * 0.95f) << name;
    }
}

/// With `between`, which a reader does not see, after every fourth accent.
std::string WithAccents(int count, std::string_view between = "") {
    std::string letter = "Z";
    for (int i = 1; i <= count; ++i) {
        letter += "\u0301";
        // A count of 8 gives the letter, four accents, the separator, four more accents and the
        // separator again.
        if (i % 4 == 0) letter += between;
    }
    return letter;
}

TEST_F(CanvasPassTest, AccentsStackNoHigherThanAFew) {
    Label& label = Write(screen, WithAccents(4), {.size = 40});
    Draw();
    const Rect few = Ink();

    // An invisible character between accents must not start the count afresh, or 75 groups of four
    // could climb far above the first drawing.
    for (const auto& [between, name] : {std::pair{"", "nothing"}, {"\u200D", "a joiner"}, {"\u200C", "a non-joiner"}}) {
        label.text = WithAccents(300, between);
        Draw();
        EXPECT_EQ(Ink().max, few.max) << "with " << name << " between every four";
    }
}

TEST_F(CanvasPassTest, NoLabelDrawsFarOutsideItsRectangle) {
    const Rect seat = Rect::Centred({200, 150}, {300, 40});
    Label& label = Write(seat, "Zoë", {.size = 40});
    Draw();
    const Rect plain = Ink();

    label.text = WithAccents(4) + " Zoë";
    Draw();
    // The seat spans y from 130 to 170, so ink may reach from 118 to 182.
    EXPECT_GE(Ink().min.y, seat.min.y - 12);
    EXPECT_LE(Ink().max.y, seat.max.y + 12);
    // The bottom edge matches the plain name's, so the accents have not pushed the line down.
    EXPECT_EQ(Ink().min.y, plain.min.y);
}

TEST_F(CanvasPassTest, ShapesTextAndEmojiShareDrawCalls) {
    for (int i = 0; i < 10; ++i) {
        const Rect row{{0, i * 30}, {400, i * 30 + 30}};
        Paint(canvas, row, blue, Sprites::Box({.radius = 8, .outline = 2}));
        Paint(canvas, row, {}, Sprites::Emoji("🐸"));
        Write(row, "Row 🎤", {.size = 20, .outline = 2});
    }
    Draw();
    // Thirty elements of three kinds alternate here, so drawing each kind or row separately would
    // take far more than two calls.
    EXPECT_LE(host.GetRenderer().DrawCalls(), 2);
}

TEST_F(CanvasPassTest, Specimen) {
    const Color ink = Color::Hex(0x2B1B5A);
    host.Resize({1280, 720});
    // From here on a unit is no longer a pixel: the coordinates below run to 1860 by 1050 on a
    // screen of 1280 by 720.
    canvas.Add<CanvasScaler>();
    Paint(canvas, {{0, 0}, {4000, 2000}}, Color::Hex(0x6C4BD8));
    const BoxStyle button{.fill = {Color::Hex(0xFFDD55), Color::Hex(0xFFA726)},
                          .radius = 40,
                          .outline = 6,
                          .outlineColor = ink,
                          .depth = 14,
                          .depthColor = Color::Hex(0xD97706),
                          .gloss = 0.45f,
                          .shadow = 14};
    Paint(canvas, {{60, 880}, {520, 1030}}, {}, Sprites::Box(button));
    Write({{60, 894}, {520, 1030}}, "PLAY 🎤", {.size = 76, .outline = 6, .outlineColor = ink, .shadow = 5});
    Write({{560, 860}, {1860, 1050}}, "Gabblo AVATAR To",
          {.size = 150, .outline = 12, .outlineColor = ink, .shadow = 10});
    Paint(canvas, {{60, 380}, {1100, 840}}, {},
          Sprites::Box({.fill = Color::Hex(0xFFF8EC), .radius = 48, .shadow = 24}));
    // Mixes stacked accents, several scripts and symbols with emoji made of several code points,
    // such as families, flags, keycaps and skin tones, and then the rich text tags.
    Write({{100, 400}, {1060, 820}},
          "Hear a sound, imitate it, and jump for joy: first prize! Tiếng Việt: Nguyễn Ẫ Ở ự e\u0302\u0301. Привет "
          "Ωμέγα ★ ✓ ✕ → × … 漢\n"
          "👨‍👩‍👧 🇻🇳 ❤️ 1️⃣ 👍🏽 🏳️‍🌈 ⚙️ 🐻‍❄️ <b>bold</b> "
          "<color=#E11D48>red</color> "
          "<size=24>small print, still legible at 24 units</size>",
          {.size = 44, .color = ink, .align = Align::Start, .wrap = true})
        .richText = true;
    // Each emoji starts 10 units after the one before: 60, 445, 830, 1000, 1090 and 1140.
    float x = 60;
    for (const auto& [emoji, size] :
         {std::pair{"🐸", 375.0f}, {"🏆", 375}, {"🐓", 160}, {"🎤", 80}, {"😂", 40}, {"⚙️", 24}}) {
        Paint(canvas, {{x, 0}, {x + size, 375}}, {}, Sprites::Emoji(emoji));
        x += size + 10;
    }
    BoxStyle pill = button;
    // More than half the height of either box below, which is 75 and 50, so it tries a radius that
    // cannot fit.
    pill.radius = 999;
    Paint(canvas, {{1160, 690}, {1310, 840}}, {}, Sprites::Box(pill));
    Paint(canvas, {{1350, 720}, {1850, 820}}, {}, Sprites::Box(pill)).Owner().localRotation = Euler({0, 0, 6});
    Paint(canvas, {{1160, 100}, {1860, 640}}, {}, Sprites::Drawn([](UiMesh& mesh, Rect area) {
              mesh.RoundedFrame(area, 30, 3, {});
              mesh.Ellipse({{-300, -230}, {0, -130}}, Color{0, 0, 0, 0.5f}, 50);
              mesh.Line({-300, 0}, {-50, 200}, 16, Color::Hex(0x5EEAD4));
              mesh.Polygon(std::array<Vec2, 4>{{{50, -100}, {170, -30}, {300, -100}, {170, 220}}}, {Color{}, red});
          }));
    host.Step();
    host.Snapshot("specimen");
}

Fonts::Glyph GlyphOf(std::string_view letter) {
    // Takes the first glyph of the first run, so the letter must not be empty and must shape to at
    // least one glyph.
    return Fonts::Shape(letter, {&letter, 1}, Fonts::Find(letter).face, false).front().glyphs.front();
}

TEST(GlyphAtlasTest, AScaleAnimationAddsFewPiecesAndAFullAtlasStartsAfresh) {
    GlyphAtlas atlas;
    std::set<const AtlasPiece*> pieces;
    // The set holds addresses, so about a hundred sizes between 50 and 60 have to share at most
    // two stored pieces.
    for (float size = 50; size < 60; size += 0.1f) pieces.insert(&atlas.Letter(GlyphOf("A"), size, 0));
    EXPECT_LE(pieces.size(), 2u);

    // The 94 printable characters at three large sizes make 282 requests, each in a frame of its
    // own. The page count must stay bounded throughout, and the piece just returned must lie on a
    // page that still exists.
    for (char letter = '!'; letter <= '~'; ++letter) {
        for (const float size : {400, 300, 250}) {
            atlas.BeginFrame();
            EXPECT_LE(atlas.PageCount(), 2u);
            EXPECT_TRUE(atlas.IsPage(atlas.Letter(GlyphOf({&letter, 1}), size, 0.002f).page));
        }
    }
}

}  // namespace
}  // namespace gabblo
