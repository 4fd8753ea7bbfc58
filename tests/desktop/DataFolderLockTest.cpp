#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "desktop/DataFolderLock.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Set in the copy of this test that holds the folder until it is killed.
constexpr char holderVariable[] = "GABBLO_LOCK_HOLDER_FOLDER";

auto AlreadyRunning(const std::filesystem::path& folder) {
    return ThrowsMessage<std::runtime_error>(
        HasSubstr(fmt::format("Gabblo is already running with the data folder \"{}\"", folder.string())));
}

TEST(DataFolderLockTest, OneHolderAtATimeWhichASecondStartCallsForward) {
    const TempDirectory data, other;
    std::optional<DataFolderLock> first(std::in_place, data.Path());
    EXPECT_FALSE(first->TakeCallForward());
    EXPECT_THAT([&] { DataFolderLock second(data.Path()); }, AlreadyRunning(data.Path()));
    EXPECT_TRUE(first->TakeCallForward());
    EXPECT_FALSE(first->TakeCallForward()) << "one call, one answer";

    EXPECT_NO_THROW(DataFolderLock elsewhere(other.Path()));
    EXPECT_FALSE(first->TakeCallForward()) << "another folder's game is another";
    EXPECT_THAT([&] { DataFolderLock second(data / "."); }, AlreadyRunning(data / "."));
    EXPECT_TRUE(first->TakeCallForward()) << "the same folder under another name";

    first.reset();
    EXPECT_NO_THROW(DataFolderLock second(data.Path()));
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    if (const char* folder = std::getenv(holderVariable)) {
        const DataFolderLock lock(folder);
        std::puts("locked");
        std::fflush(stdout);
        for (;;) pause();
    }
    const TempDirectory data;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    ChildProcess holder({"env", fmt::format("{}={}", holderVariable, data.Path().string()),
                         std::filesystem::read_symlink("/proc/self/exe"),
                         fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
    std::string line;
    while ((line = holder.ReadLine()) != "locked") ASSERT_NE(line, "") << "the holder ended";
    EXPECT_THAT([&] { DataFolderLock lock(data.Path()); }, AlreadyRunning(data.Path()));

    holder.Signal(SIGKILL);
    EXPECT_EQ(holder.Wait(), -1);
    EXPECT_NO_THROW(DataFolderLock lock(data.Path()));
}

TEST(DataFolderLockTest, AFolderThatCannotBeWrittenIsNamed) {
    const TempDirectory data;
    EXPECT_THAT([&] { DataFolderLock lock(data / "missing"); },
                ThrowsMessage<std::runtime_error>(HasSubstr((data / "missing").string())));
}

}  // namespace
}  // namespace gabblo
