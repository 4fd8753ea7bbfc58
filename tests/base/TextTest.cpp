/*
 * Checks the Unicode handling in Text: splitting into visible characters, limiting marks, finding
 * reading direction, trimming and normalising. Lengths are counted in visible characters, not in
 * bytes or code points.
 */
#include <gtest/gtest.h>

#include "base/Text.h"

namespace gabblo {

TEST(Text, TruncateKeepsWholeCharacters) {
    EXPECT_EQ(Text::Truncate("Nguyễn Thị Hà", 10), "Nguyễn Thị");
    // A letter with its combining marks counts as one character, and so do a joined family emoji
    // and a flag made of two code points.
    EXPECT_EQ(Text::Truncate("e\u0323\u0302x", 1), "e\u0323\u0302");
    EXPECT_EQ(Text::Truncate("👨‍👩‍👧🇻🇳!", 2), "👨‍👩‍👧🇻🇳");
    EXPECT_EQ(Text::Truncate("abc", 3), "abc");
    EXPECT_EQ(Text::Truncate("", 3), "");
    EXPECT_EQ(Text::Truncate("राहुल", 2), "राहु");
    EXPECT_EQ(Text::Truncate("abc", 0), "");
}

TEST(Text, AnIndicConjunctIsOneCharacter) {
    struct Case {
        const char* text;
        std::size_t characters;
    };
    // The sign that joins consonants holds a conjunct together, even with a zero-width joiner or
    // an accent in it. A space or a Latin letter after the sign ends the character.
    for (const auto& [text, characters] :
         {Case{"लक्ष्मी", 2}, {"क्\u200Dष", 1}, {"অক্ষয়", 3}, {"क् ष", 3}, {"क्a", 2}, {"क्\u0915\u0301", 1}}) {
        EXPECT_EQ(Text::Characters(text).size(), characters) << text;
    }
    EXPECT_EQ(Text::Truncate("लक्ष्मी", 1), "ल");
    EXPECT_EQ(Text::Truncate("लक्ष्मी", 2), "लक्ष्मी");
}

TEST(Text, AFewAccentsStayOnEachLetter) {
    const std::string four = "\u0301\u0302\u0303\u0304";
    struct Case {
        std::string text, kept;
    };
    // The fifth mark on a letter is dropped, and the count starts again at the next letter.
    // Joiners and the tag character are kept but do not restart the count, so marks after them are
    // dropped too. Ordinary words and emoji must come through unchanged.
    for (const auto& [text, kept] : std::initializer_list<Case>{
             {"e" + four + "\u0305e" + four + "\u0305", "e" + four + "e" + four},
             {"e" + four + "\u200D" + four + "\u200D" + four, "e" + four + "\u200D\u200D"},
             {"e" + four + "\u200C" + four + "\U000E0041" + four, "e" + four + "\u200C\U000E0041"},
             {"Nguyễn Thị", "Nguyễn Thị"},
             {"Nguye\u0302\u0303n Thi\u0323", "Nguye\u0302\u0303n Thi\u0323"},
             {"ที่ น้ำ", "ที่ น้ำ"},
             {"राहुल लक्ष्मी", "राहुल लक्ष्मी"},
             {"कार्त्स्न्यं", "कार्त्स्न्यं"},
             {"লক্ষ্মী", "লক্ষ্মী"},
             {"محمّد", "محمّد"},
             {"1️⃣ 👨‍👩‍👧 🏳️‍🌈 🏳️‍⚧️ 🕵️‍♀️ "
              "👩🏽‍❤️‍💋‍👨🏻",
              "1️⃣ 👨‍👩‍👧 🏳️‍🌈 🏳️‍⚧️ 🕵️‍♀️ "
              "👩🏽‍❤️‍💋‍👨🏻"},
             {"さくら", "さくら"},
         }) {
        EXPECT_EQ(Text::LimitMarks(text, 4), kept) << text;
    }
}

TEST(Text, EachParagraphReadsTheWayOfItsFirstStrongCharacter) {
    const auto readsRightToLeft = [](std::string_view text) {
        const std::vector<std::string_view> characters = Text::Characters(text);
        std::string ways;
        // In the Unicode bidirectional algorithm, odd levels read right to left.
        for (const std::uint8_t level : Text::DirectionLevels(characters)) ways += level % 2 ? 'R' : 'L';
        return ways;
    };
    EXPECT_EQ(readsRightToLeft("ab"), "LL");
    // The emoji has no direction of its own, so the Arabic letters decide for the whole line.
    // Digits alone leave it left to right.
    EXPECT_EQ(readsRightToLeft("🎤 مح"), "RRRR");
    EXPECT_EQ(readsRightToLeft("a مح"), "LLRR");
    EXPECT_EQ(readsRightToLeft("مح a"), "RRRL");
    EXPECT_EQ(readsRightToLeft("مح\na"), "RRRL");
    EXPECT_EQ(readsRightToLeft("12"), "LL");
}

TEST(Text, TrimsUnicodeSpaceAndMendsBadBytes) {
    EXPECT_EQ(Text::Trim("\u00a0 a b\u3000\n"), "a b");
    EXPECT_TRUE(Text::IsBlank("\u2003\t"));
    // The stray byte and the cut-off sequence of two bytes become one replacement character each.
    EXPECT_EQ(Text::Trim("a\xff\xe1\xbb"), "a\uFFFD\uFFFD");
}

TEST(Text, ModelNamesKeepOnlyLettersAndDigits) {
    for (const char* name : {"Char_1", "char-1", "CHAR 1"}) EXPECT_EQ(Text::NormalizeModelName(name), "char1");
    EXPECT_EQ(Text::NormalizeModelName("BÉ_Ú🙂"), "béú");
}

}  // namespace gabblo
