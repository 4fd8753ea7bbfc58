/*
 * Checks that a data folder has one holder at a time, that a refused second start leaves a call
 * which the holder can take once, and that the lock goes with a killed process. The flock defined
 * here passes calls on to the system's unless lockError holds an error number, which the last test
 * uses to play file systems without locks or with failing ones. The killed-holder test starts this
 * same executable again as a child, told by an environment variable to hold the folder.
 */
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "desktop/DataFolderLock.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

// What the file system answers to a lock, as one without locks would; 0 asks the real one.
int lockError = 0;

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    if (lockError != 0) {
        errno = lockError;
        return -1;
    }
    // RTLD_NEXT finds the definition that comes after this one in the search order. Calling flock
    // by name here would only call this function again.
    static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}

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
    // Optional, so that the lock can be released in the middle of the test while the folder stays.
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
        // Output to a pipe is held back in a buffer, and the loop below never returns, so without
        // the flush the parent would wait for this line in vain.
        std::puts("locked");
        std::fflush(stdout);
        for (;;) pause();
    }
    const TempDirectory data;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is resolved here in the parent, because in the child it would name the env program.
    // The filter keeps the child to this one test, where the variable leads it into the branch
    // above.
    ChildProcess holder({"env", fmt::format("{}={}", holderVariable, data.Path().string()),
                         std::filesystem::read_symlink("/proc/self/exe"),
                         fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
    std::string line;
    while ((line = holder.ReadLine()) != "locked") ASSERT_NE(line, "") << "the holder ended";
    EXPECT_THAT([&] { DataFolderLock lock(data.Path()); }, AlreadyRunning(data.Path()));

    holder.Signal(SIGKILL);
    // Waiting comes before the next lock, since the kernel drops the old one only as the killed
    // process goes away.
    EXPECT_EQ(holder.Wait(), -1);
    EXPECT_NO_THROW(DataFolderLock lock(data.Path()));
}

TEST(DataFolderLockTest, AFolderThatCannotBeWrittenIsNamed) {
    const TempDirectory data;
    EXPECT_THAT([&] { DataFolderLock lock(data / "missing"); },
                ThrowsMessage<std::runtime_error>(HasSubstr((data / "missing").string())));
}

TEST(DataFolderLockTest, AFileSystemWithoutLocksOnlyLosesTheWatchForASecondGame) {
    const TempDirectory data;
    for (const int error : {ENOLCK, ENOSYS, EOPNOTSUPP, ENOTSUP}) {
        lockError = error;
        const LogCapture log;
        std::optional<DataFolderLock> first, second;
        ASSERT_NO_THROW(first.emplace(data.Path())) << error;
        EXPECT_NO_THROW(second.emplace(data.Path())) << error;
        // One warning from each of the two locks, as both were let through.
        EXPECT_EQ(log.Count("A second game on the data folder"), 2) << error;
        EXPECT_FALSE(first->TakeCallForward()) << error;
    }
    // These errors do not mean that locks are unsupported, so they have to stop the start and name
    // the lock file.
    for (const int error : {EIO, ENOMEM, EBADF}) {
        lockError = error;
        EXPECT_THAT([&] { DataFolderLock lock(data.Path()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr((data / "gabblo.lock").string())))
            << error;
    }
    // The variable is shared by the whole process, and left set it would fail the locks of tests
    // that run later.
    lockError = 0;
}

}  // namespace
}  // namespace gabblo
