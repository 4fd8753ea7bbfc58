#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace gabblo {
namespace {

float Width(std::string text) {
    return TextLayout({.text = std::move(text), .size = 100}).Size().x;
}

TEST(TextLayoutTest, Kerns) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 2);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndShrinksWhenTheLinesDoNotFit) {
    TextLayout::Request request{.text = "one two three", .size = 100, .wrap = true, .room = {Width("one two"), 0}};
    const TextLayout tall(request);
    EXPECT_EQ(tall.Scale(), 1);
    EXPECT_EQ(tall.Glyphs()[6].pen.y, tall.Glyphs()[0].pen.y);
    EXPECT_LT(tall.Glyphs()[8].pen.y, tall.Glyphs()[0].pen.y);
    EXPECT_EQ(tall.Glyphs()[8].pen.x, 0);

    request.room.y = 150;
    const TextLayout low(request);
    EXPECT_LE(low.Size().y * low.Scale(), 150);
    EXPECT_GT(low.Scale(), 0.6f);
}

TEST(TextLayoutTest, AJoinedEmojiIsOnePicture) {
    const int single = Fonts::RasteriseEmoji("🐸").size.x;
    for (const char* emoji : {"👨‍👩‍👧", "🇻🇳", "❤️", "1️⃣", "👍🏽", "🏳️‍🌈"}) {
        EXPECT_TRUE(Fonts::Find(emoji).isEmoji) << emoji;
        EXPECT_NEAR(Fonts::RasteriseEmoji(emoji).size.x, single, 4) << emoji;
    }
    EXPECT_FALSE(Fonts::Find("1").isEmoji);
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    const auto spans =
        ParseRichText("</b>a<color=#FF000080>b<size=20><b>c</b></size></color>1 < 2<i><color=#12><size=x>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FALSE(spans[0].color || spans[0].bold);
    EXPECT_EQ(spans[1].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_TRUE(spans[2].bold && spans[2].size == 20 && spans[2].color == spans[1].color);
    EXPECT_EQ(spans[3].text, "1 < 2<i><color=#12><size=x>");
    EXPECT_FALSE(spans[3].color || spans[3].size || spans[3].bold);
}

}  // namespace
}  // namespace gabblo
