/*
 * Checks the limits of the JSON parser and the wording of JsonRecord errors.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/JsonRecord.h"

namespace gabblo {

TEST(Json, RefusesDeepNestingButNotBracketsInText) {
    EXPECT_FALSE(ParseJson(std::string(5000, '[') + std::string(5000, ']')));
    // The escaped quote must not end the string, or the brackets after it would count as nesting.
    EXPECT_TRUE(ParseJson("\"\\\"" + std::string(5000, '[') + "\""));
    EXPECT_FALSE(ParseJson("{oops"));
}

TEST(JsonRecord, ErrorsNameTheFileAndTheKey) {
    const JsonRecord level = JsonRecord::Parse(R"({"levels":[{"bots":1.5}]})", "levels.json")["levels"].Items()[0];
    // A missing key yields the fallback, whereas a present value of the wrong kind throws.
    EXPECT_EQ(level.Get("rounds", 3), 3);
    EXPECT_THAT([&] { level.Get("bots", 1); },
                testing::ThrowsMessage<DataError>("levels.json: levels[0].bots: must be a whole number"));
    EXPECT_THAT([&] { level["name"]; },
                testing::ThrowsMessage<DataError>("levels.json: levels[0]: \"name\" is missing"));
}

}  // namespace gabblo
