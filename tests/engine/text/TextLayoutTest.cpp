/*
 * Lays out short texts and checks the pens, shapes and scale that result, along with the emoji
 * pictures and rich text spans that feed into drawing. Most expectations compare two measurements
 * of the same typefaces, such as a word against its letters, so they do not depend on exact glyph
 * sizes. Glyphs are indexed in reading order, whichever way the line runs.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace gabblo {
namespace {

// Gives no room and asks for no wrapping, so this is the natural width at size 100.
float Width(std::string text) {
    return TextLayout({.text = std::move(text), .size = 100}).Size().x;
}

TEST(TextLayoutTest, Kerns) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 2);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndShrinksWhenTheLinesDoNotFit) {
    // The room is exactly as wide as the first two words, so the third has to wrap. A height of 0
    // sets no limit, as the scale of 1 below shows.
    TextLayout::Request request{.text = "one two three", .size = 100, .wrap = true, .room = {Width("one two"), 0}};
    const TextLayout tall(request);
    EXPECT_EQ(tall.Scale(), 1);
    // Spaces keep their index: glyph 6 is the last letter of "two" and glyph 8 the first of
    // "three". The pen's y falls from line to line.
    EXPECT_EQ(tall.Glyphs()[6].pen.y, tall.Glyphs()[0].pen.y);
    EXPECT_LT(tall.Glyphs()[8].pen.y, tall.Glyphs()[0].pen.y);
    EXPECT_EQ(tall.Glyphs()[8].pen.x, 0);

    request.room.y = 150;
    const TextLayout low(request);
    // Size is measured before scaling, so the height drawn is the product. The lower bound below
    // catches a layout that shrinks far more than it needs to.
    EXPECT_LE(low.Size().y * low.Scale(), 150);
    EXPECT_GT(low.Scale(), 0.6f);
}

TEST(TextLayoutTest, ArabicJoinsIntoLessRoomThanItsLettersApart) {
    for (const char* name : {"محمد", "سعيد", "علي"}) {
        float apart = 0;
        // A letter measured alone takes its isolated form, which is wider than the forms it has
        // inside a word.
        for (const std::string_view letter : Text::Characters(name)) apart += Width(std::string(letter));
        EXPECT_LT(Width(name), apart - 5) << name;
    }
}

TEST(TextLayoutTest, ALineReadsTheWayOfItsFirstStrongCharacter) {
    struct Case {
        const char* text;
        // The glyph at left must have the smaller x of the two.
        std::size_t left, right;  // characters, in reading order
    };
    // In the mixed lines the four Arabic letters and the three Latin ones are parted by a space.
    // With Latin first, the Arabic begins at 4 and ends at 7, and 7 must stand left of 4. With
    // Arabic first, the Latin begins at 5 and must stand left of 0, while 5 before 7 shows that it
    // still runs left to right inside. An emoji or digits at the start do not settle the
    // direction, so the name after them stands to their left.
    for (const auto& [text, left, right] : {Case{"محمد", 3, 0},
                                            {"Ali محمد", 0, 4},
                                            {"Ali محمد", 7, 4},
                                            {"محمد Ali", 5, 0},
                                            {"محمد Ali", 5, 7},
                                            {"🎤 محمد", 2, 0},
                                            {"12 محمد", 3, 0}}) {
        const TextLayout layout({.text = text, .size = 100});
        EXPECT_LT(layout.Glyphs()[left].pen.x, layout.Glyphs()[right].pen.x) << text << " " << left << " " << right;
    }
}

TEST(TextLayoutTest, DevanagariFormsConjunctsAndThaiStacksItsMarks) {
    // Joins the shapes of all glyphs into one list, since one character may be drawn with several.
    const auto shapes = [](std::string text) {
        std::vector<Fonts::Glyph> all;
        const TextLayout layout({.text = std::move(text), .size = 100});
        for (const PlacedGlyph& glyph : layout.Glyphs())
            all.insert(all.end(), glyph.shapes.begin(), glyph.shapes.end());
        return all;
    };
    // Two consonants joined by a virama come out as one shape, and not the shape of the first
    // consonant alone.
    EXPECT_EQ(shapes("क्ष").size(), 1u);
    EXPECT_NE(shapes("क्ष")[0].index, shapes("क")[0].index);

    // A tone mark takes its high form only above a vowel sign.
    const std::vector<Fonts::Glyph> stacked = shapes("ที่"), low = shapes("ท่");
    // The first syllable is consonant, vowel sign and tone mark, the second lacks the vowel sign,
    // so the tone mark is at 2 in one and at 1 in the other.
    ASSERT_EQ(stacked.size(), 3u);
    ASSERT_EQ(low.size(), 2u);
    EXPECT_NE(stacked[2].index, low[1].index);
}

TEST(TextLayoutTest, ACharacterIsDrawnWholeByTheFirstTypefaceThatHasAllOfIt) {
    const struct {
        const char* text;
        std::size_t marked;  // the character with marks
        bool fromTheInterfaceFace;
    } cases[] = {{"Z\u0316\u0317\u0318\u0319algo", 0, false},  // marks below, which the interface face lacks
                 {"Ze\u0301\u0302algo", 1, true},              // accents that it has
                 {"Ze\u0301\u200D\u0302algo", 1, true}};       // nor does a joiner, which draws as nothing
    for (const auto& [text, marked, fromTheInterfaceFace] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout({.text = text, .size = 100});
        const std::vector<Fonts::Glyph>& shapes = layout.Glyphs()[marked].shapes;
        // With a single shape the checks below would compare the letter with itself and prove
        // nothing about its marks.
        ASSERT_GT(shapes.size(), 1u);
        for (const Fonts::Glyph& shape : shapes) {
            // Index 0 is a font's glyph for a missing character.
            EXPECT_NE(shape.index, 0u) << "a box for a mark";
            EXPECT_EQ(shape.face, shapes[0].face);
        }
        // Face 0 is the interface face. The last letter is checked as well, so that a fallback for
        // one character does not spread to the line.
        EXPECT_EQ(shapes[0].face == 0, fromTheInterfaceFace);
        EXPECT_EQ(layout.Glyphs().back().shapes.at(0).face, 0) << "the rest keeps the interface face";
    }
}

TEST(TextLayoutTest, ALineTooLongToReadIsCutShort) {
    // At the smallest scale of 0.5 a room of 500 holds 1000 units of text, far less than a
    // thousand letters need, so shrinking alone cannot do it.
    const TextLayout layout({.text = std::string(1000, 'X'), .size = 100, .room = {500, 100}});
    EXPECT_EQ(layout.Glyphs().back().character->text, "…");
    EXPECT_GE(layout.Scale(), 0.5f);
    EXPECT_LE(layout.Size().x * layout.Scale(), 500.01f);

    const TextLayout fits({.text = "XXXX", .size = 100, .room = {150, 100}});
    // Four glyphs mean that nothing was cut and no ellipsis was added.
    EXPECT_EQ(fits.Glyphs().size(), 4u);
}

TEST(TextLayoutTest, AJoinedEmojiIsOnePicture) {
    // The yardstick for one picture: a sequence that failed to join would be about twice as wide,
    // far outside the tolerance of 4.
    const int single = Fonts::RasteriseEmoji("🐸").size.x;
    for (const char* emoji : {"👨‍👩‍👧", "🇻🇳", "❤️", "1️⃣", "👍🏽", "🏳️‍🌈"}) {
        EXPECT_TRUE(Fonts::Find(emoji).isEmoji) << emoji;
        EXPECT_NEAR(Fonts::RasteriseEmoji(emoji).size.x, single, 4) << emoji;
    }
    // The digit counts as an emoji in its keycap sequence above, but not alone.
    EXPECT_FALSE(Fonts::Find("1").isEmoji);
}

TEST(TextLayoutTest, AnEmojiKeepsItsColours) {
    // The number is the channel that should win: 0 for red, 1 for green, 2 for blue. Red and blue
    // in the wrong order would fail the first and last cases.
    for (const auto& [emoji, strongest] : {std::pair{"❤️", 0}, {"💚", 1}, {"💙", 2}}) {
        glm::dvec3 sum{};
        for (const Texel& texel : Fonts::RasteriseEmoji(emoji).texels) {
            // Half-transparent edge texels are left out, so the sum holds solid colour alone.
            if (texel.a == 255) sum += glm::dvec3(texel);
        }
        for (const int other : {0, 1, 2}) {
            if (other != strongest) EXPECT_GT(sum[strongest], sum[other] * 1.3) << emoji << " channel " << other;
        }
    }
}

TEST(TextLayoutTest, EmojiThatDoNotJoinStandSideBySideOnOneBaseline) {
    const Bitmap frog = Fonts::RasteriseEmoji("🐸"), microphone = Fonts::RasteriseEmoji("🎤");
    const Bitmap both = Fonts::RasteriseEmoji("🐸\u200D🎤");
    ASSERT_EQ(both.size, Pixels(frog.size.x + microphone.size.x, frog.size.y));
    for (int y = 0; y < both.size.y; ++y) {
        for (int x = 0; x < both.size.x; ++x) {
            // Columns past the frog's width belong to the microphone, counted from its own left
            // edge. Equality throughout shows that the joiner adds no gap and that neither picture
            // is moved up or down.
            const Texel expected = x < frog.size.x ? frog.At(x, y) : microphone.At(x - frog.size.x, y);
            ASSERT_EQ(both.At(x, y), expected) << x << ", " << y;
        }
    }
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    const auto spans =
        ParseRichText("</b>a<color=#FF000080>b<size=20><b>c</b></size></color>1 < 2<i><color=#12><size=x>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FALSE(spans[0].color || spans[0].bold);
    // The last two of the eight digits are the alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(spans[1].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_TRUE(spans[2].bold && spans[2].size == 20 && spans[2].color == spans[1].color);
    // An unknown tag, a colour of the wrong length and a size that is no number all stay in the
    // text, and do not split the span.
    EXPECT_EQ(spans[3].text, "1 < 2<i><color=#12><size=x>");
    EXPECT_FALSE(spans[3].color || spans[3].size || spans[3].bold);
}

}  // namespace
}  // namespace gabblo
