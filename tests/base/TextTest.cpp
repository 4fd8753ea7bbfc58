#include <gtest/gtest.h>

#include "base/Text.h"

namespace gabblo {

TEST(Text, TruncateKeepsWholeCharacters) {
    EXPECT_EQ(Text::Truncate("Nguyễn Thị Hà", 10), "Nguyễn Thị");
    EXPECT_EQ(Text::Truncate("e\u0323\u0302x", 1), "e\u0323\u0302");
    EXPECT_EQ(Text::Truncate("👨‍👩‍👧🇻🇳!", 2), "👨‍👩‍👧🇻🇳");
    EXPECT_EQ(Text::Truncate("abc", 3), "abc");
    EXPECT_EQ(Text::Truncate("", 3), "");
}

TEST(Text, TrimsUnicodeSpaceAndMendsBadBytes) {
    EXPECT_EQ(Text::Trim("\u00a0 a b\u3000\n"), "a b");
    EXPECT_TRUE(Text::IsBlank("\u2003\t"));
    EXPECT_EQ(Text::Trim("a\xff\xe1\xbb"), "a\uFFFD\uFFFD");
}

TEST(Text, ModelNamesKeepOnlyLettersAndDigits) {
    for (const char* name : {"Char_1", "char-1", "CHAR 1"}) EXPECT_EQ(Text::NormalizeModelName(name), "char1");
    EXPECT_EQ(Text::NormalizeModelName("BÉ_Ú🙂"), "béú");
}

}  // namespace gabblo
