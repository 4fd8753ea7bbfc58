/*
 * Runs the kept files in each target's folder under CORPUS through that target in one test; an
 * exception, also from an unreadable file, fails with the file's name, and the remaining files
 * still run.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "fuzz/FuzzTargets.h"

namespace gabblo {
namespace {

TEST(Fuzz, KeptInputsPass) {
    const std::pair<const char*, void (*)(std::string_view)> targets[] = {
        {"packets", FuzzPackets}, {"clip", FuzzClip}, {"requests", FuzzRequests}};
    for (const auto& [name, target] : targets) {
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(CORPUS) / name)) {
            EXPECT_NO_THROW(target(Files::Read(file).value())) << file;
        }
    }
}

}  // namespace
}  // namespace gabblo
