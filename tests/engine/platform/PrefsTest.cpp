/*
 * Writes preferences to a temporary file, then reads back either the values or the file itself.
 * The static calls work on the instance held in prefs, so emplacing it anew with the same path
 * stands for a restart of the program.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/platform/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

struct PrefsTest : testing::Test {
    LogCapture log;
    TempDirectory folder;
    std::filesystem::path file = folder / "prefs.json";
    std::optional<Prefs> prefs;
};

TEST_F(PrefsTest, ValuesComeBackWithTheirTypes) {
    prefs.emplace(file);
    Prefs::SetInt("coins", -3);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("name", "Hà 🎤");
    ASSERT_TRUE(Prefs::Save());

    prefs.emplace(file);
    EXPECT_EQ(Prefs::GetInt("coins"), -3);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetString("name"), "Hà 🎤");
    // The number was stored as a float, so reading it as an integer yields the fallback, though 2
    // is whole.
    EXPECT_EQ(Prefs::GetInt("whole", 9), 9);
}

TEST_F(PrefsTest, EveryUnreadableFileIsKept) {
    // One text is cut short; the other is valid JSON but no object. The second round must not
    // overwrite the copy kept by the first.
    for (const char* damaged : {"{\"coins\": 1", "[]"}) {
        Files::WriteAtomically(file, damaged);
        prefs.emplace(file);
        Prefs::SetInt("coins", 2);
        EXPECT_TRUE(Prefs::Save());
    }
    EXPECT_EQ(Files::Read(folder / "prefs.json.unreadable-1"), "{\"coins\": 1");
    EXPECT_EQ(Files::Read(folder / "prefs.json.unreadable-2"), "[]");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(PrefsTest, AFailedWriteLeavesTheOldStateAndIsRetried) {
    Files::WriteAtomically(file, "{\"coins\":1}");
    // A directory in the temporary file's place makes the write fail before the old file is
    // touched.
    std::filesystem::create_directory(folder / "prefs.json.tmp");
    prefs.emplace(file);
    Prefs::SetInt("coins", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Has("Saving failed"));
    EXPECT_EQ(Files::Read(file), "{\"coins\":1}");

    std::filesystem::remove(folder / "prefs.json.tmp");
    // Nothing was set since the failure, so the change must still count as unsaved.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Files::Read(file), "{\"coins\":2}");
}

}  // namespace
}  // namespace gabblo
