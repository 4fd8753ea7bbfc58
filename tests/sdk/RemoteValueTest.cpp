/*
 * Checks how configuration texts turn into booleans and numbers: spellings may vary in case and
 * surrounding blanks, and a text that fits neither raises RemoteFormatError rather than reading as
 * a default.
 */
#include <gtest/gtest.h>

#include "sdk/RemoteConfigService.h"

namespace gabblo {
namespace {

TEST(RemoteValue, ReadsTheUsualSpellingsOfBooleans) {
    for (const char* text : {"true", "1", "YES", " on "}) EXPECT_TRUE(RemoteValue{text}.AsBool()) << text;
    for (const char* text : {"False", "0", "no", ""}) EXPECT_FALSE(RemoteValue{text}.AsBool()) << text;
    for (const char* text : {"maybe", "2"}) EXPECT_THROW(RemoteValue{text}.AsBool(), RemoteFormatError) << text;
}

TEST(RemoteValue, ReadsOnlyTextsThatAreWhollyANumber) {
    EXPECT_EQ(RemoteValue{" 45.9 "}.AsDouble(), 45.9);
    EXPECT_EQ(RemoteValue{"-5000000000"}.AsInt64(), -5'000'000'000);
    // 1e999 is well formed but beyond a double, and so refused as well.
    for (const char* text : {"abc", "", "4,5", "3 apples", "1e999"})
        EXPECT_THROW(RemoteValue{text}.AsDouble(), RemoteFormatError) << text;
    EXPECT_THROW(RemoteValue{"4.5"}.AsInt64(), RemoteFormatError);
}

}  // namespace
}  // namespace gabblo
