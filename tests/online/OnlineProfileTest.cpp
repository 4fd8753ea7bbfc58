/*
 * Checks how a player's name is shortened for display.
 */
#include <gtest/gtest.h>

#include "online/OnlineProfile.h"

namespace gabblo {
namespace {

// Characters count, not bytes: the ten of "Wolfgang A" fit, eleven do not. A cut keeps nine, drops
// a trailing space and adds the ellipsis; line breaks go first.
TEST(OnlineProfile, NamesLongerThanThePlayersOwnAreCutWithAnEllipsis) {
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"Ada", "Ada"},
        {"Ngọc Ánh🎤", "Ngọc Ánh🎤"},
        {"Wolfgang A", "Wolfgang A"},
        {"Wolfgang Am", "Wolfgang…"},
        {"Wolfgang Amadeus Moz", "Wolfgang…"},
        {"ÁÁÁÁÁÁÁÁÁÁÁÁ", "ÁÁÁÁÁÁÁÁÁ…"},
        {"Two\nlines here", "Twolines…"},
    };
    for (const auto& name : cases) EXPECT_EQ(OnlinePayload::ToDisplayName(name.sent), name.shown) << name.sent;
}

}  // namespace
}  // namespace gabblo
