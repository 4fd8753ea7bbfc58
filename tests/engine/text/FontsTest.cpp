/*
 * Points fontconfig at a temporary directory with two typefaces, deletes one after the first
 * look-up has listed both, and checks that its characters turn into the replacement character
 * while the other typeface still serves.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/text/Fonts.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

// The system lists a typeface that has gone since, as when its package is removed under a running game.
TEST(FontsTest, ASystemTypefaceThatCannotBeOpenedLeavesItsCharactersWithoutOne) {
    const TempDirectory system;
    const std::filesystem::path fonts = "/usr/share/fonts/truetype/noto";
    std::filesystem::copy(fonts / "NotoSansArmenian-Bold.ttf", system.Path());
    std::filesystem::copy(fonts / "NotoSansGeorgian-Bold.ttf", system.Path());
    // A rescan interval of 0 stops fontconfig from noticing the deletion, which would drop the
    // typeface from the list and miss the case under test. The cache stays in the temporary
    // directory too.
    Files::WriteAtomically(system / "fonts.conf", fmt::format("<fontconfig><dir>{0}</dir><cachedir>{0}/cache</cachedir>"
                                                              "<config><rescan><int>0</int></rescan></config>"
                                                              "</fontconfig>",
                                                              system.Path().string()));
    // Has to be set before the first look-up, because the list is not taken again.
    setenv("FONTCONFIG_FILE", (system / "fonts.conf").c_str(), 1);

    ASSERT_EQ(Fonts::Find("Ա").text, "Ա") << "the system's typefaces are listed once, at the first look-up";
    std::filesystem::remove(system / "NotoSansGeorgian-Bold.ttf");

    const LogCapture log;
    // Two characters of the same typeface give one log entry, so the failure is not reported
    // afresh for each.
    for (const char* georgian : {"ა", "ბ"}) EXPECT_EQ(Fonts::Find(georgian).text, "\uFFFD") << georgian;
    EXPECT_EQ(log.Count("NotoSansGeorgian-Bold.ttf"), 1);
    EXPECT_EQ(Fonts::Find("Բ").text, "Բ") << "the typefaces that opened still draw";
}

}  // namespace
}  // namespace gabblo
