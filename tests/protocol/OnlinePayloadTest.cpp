/*
 * Pins down how loosely typed JSON payloads are read and how binary data travels as text. The
 * getters are fed values of right and wrong types and must give the value or the fallback without
 * throwing; Base64, in contrast, throws on malformed text. Codes and seat states are checked by
 * the words they show.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "protocol/Base64.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

TEST(OnlinePayload, IntegersAreRoundedParsedOrRefused) {
    // No input reads as -77, so getting it back can only mean a refusal.
    constexpr int fallback = -77;
    const std::pair<const char*, int> cases[] = {
        {"7", 7},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"\" +12 \"", 12},
        {"\"-3\"", -3},
        {"2147483647", 2147483647},
        {"-2147483648.4", -2147483648},
        {"2147483647.5", fallback},
        {"1e300", fallback},
        {"18446744073709551615", fallback},
        {"\"2147483648\"", fallback},
        {"\"1.5\"", fallback},
        {"\"\"", fallback},
        {"\"+-1\"", fallback},
        {"true", fallback},
        {"null", fallback},
        {"[1]", fallback},
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range counts after
    // rounding, so -2147483648.4 still fits, while 2147483647.5 becomes 2147483648 and is refused.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(GetInt({{"key", Json::parse(text)}}, "key", fallback), expected) << text;
    }
}

TEST(OnlinePayload, WrongTypesAndMissingMapsReadAsTheFallback) {
    const Json map{{"number", 1}, {"text", "a"}, {"flag", true}, {"list", {1, 2}}, {"map", {{"x", 5}}}};
    EXPECT_EQ(GetString(map, "text", "-"), "a");
    EXPECT_EQ(GetString(map, "number", "-"), "-");
    EXPECT_TRUE(GetBool(map, "flag", false));
    EXPECT_FALSE(GetBool(map, "number", false));
    EXPECT_EQ(GetInt(GetDict(map, "map"), "x", 0), 5);
    EXPECT_EQ(GetList(map, "list").size(), 2u);
    EXPECT_TRUE(GetDict(map, "list").is_null());
    EXPECT_TRUE(GetList(map, "map").is_null());
    for (const Json& noMap : {Json(), Json(3), map["list"]}) EXPECT_EQ(GetInt(noMap, "number", 9), 9);
}

TEST(OnlinePayload, CodesWithoutATextOrNameShowTheirNumber) {
    EXPECT_EQ(ErrorText(RoomError::NotAllReady), "Not everyone is ready");
    EXPECT_EQ(ErrorText(RoomError::VersionMismatch), "Error 2");
    EXPECT_EQ(ErrorText(RoomError{9}), "Error 9");
    EXPECT_EQ(ToString(RoomCommand{205}), "ConfigChanged");
    EXPECT_EQ(ToString(RoomCommand{777}), "777");
    EXPECT_EQ(SeatStatusText(false, true, false), "Ready - Offline");
    EXPECT_EQ(SeatStatusText(true, false, true), "Host");
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{}, ""}, {{0xff}, "/w=="}, {{0xfb, 0}, "+wA="}, {{'M', 'a', 'n', 0}, "TWFuAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
    }
    // AAé is four bytes in UTF-8, so its length does not give it away; AA-_ uses the URL-safe
    // alphabet, which is refused too.
    for (const char* text : {"A", "AAA", "A===", "====", "AA=A", "AA==AAAA", "AA-_", "AAé"}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace gabblo
