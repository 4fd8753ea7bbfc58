/*
 * Checks that the graphics summary is logged exactly once, with values the host lacks left empty.
 */
#include <gmock/gmock.h>

#include "core/GfxApiLogger.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

TEST(GfxApiLoggerTest, WritesOneLine) {
    TestHost host;
    GfxApiLogger::LogGraphicsApi();
    EXPECT_EQ(host.log.Count("[GFX] API=None | GPU= | Vendor= | Version= | Model=Test host | RAM=0MB"), 1);
}

}  // namespace
}  // namespace gabblo
