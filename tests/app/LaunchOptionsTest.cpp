/*
 * Checks the program's command line from outside, by its output and exit code, and the ad modes
 * from inside, by the flags they leave once the game has started. The first two tests run the
 * built program as a child process, while the last runs a `GameHost` in this process for each
 * mode.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "ads/AdsPolicy.h"
#include "base/Files.h"
#include "core/config/FirebaseManager.h"
#include "game/GameHost.h"
#include "scenes/samples/SampleScenes.h"
#include "support/ChildProcess.h"

namespace gabblo {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

// Found by way of the assets, so the program has to be built into its place before these tests
// run.
const std::string program = Files::AssetDirectory() / "../../bin/gabblo";

// Anything but an ASCII letter parts two words: "Map2,Shop" gives Map and Shop. A scene is
// therefore only found if its name is made of letters alone.
std::set<std::string> WordsOf(const std::string& text) {
    static const std::regex word("[A-Za-z]+");
    return {std::sregex_token_iterator(text.begin(), text.end(), word), std::sregex_token_iterator()};
}

TEST(LaunchOptions, HelpNamesEverySampleScene) {
    ChildProcess gabblo({program, "--help"});
    // Reads everything before `Wait`, as a child with more output than the pipe holds could not
    // end otherwise.
    const std::string help = gabblo.ReadToEnd();
    EXPECT_EQ(gabblo.Wait(), 0);
    EXPECT_THAT(WordsOf(help), IsSupersetOf(SampleSceneNames())) << help;
}

TEST(LaunchOptions, AnUnknownSceneIsAnsweredInOneLine) {
    ChildProcess gabblo({program, "--scene", "Nowhere"});
    EXPECT_THAT(gabblo.ReadLine(), HasSubstr("Nowhere"));
    EXPECT_EQ(gabblo.ReadToEnd(), "");
    EXPECT_GT(gabblo.Wait(), 0);
}

// An ad mode and the two flags it should lead to.
struct ModeCase {
    AdMode mode;
    bool marketing;
    bool gameplayTest;
};

struct LaunchModeTest : testing::TestWithParam<ModeCase> {};

TEST_P(LaunchModeTest, SetsTheAdPolicyFlags) {
    const ModeCase& test = GetParam();
    GameHost game({.mode = test.mode});
    game.Start();
    // Read without running a frame, so the flags have to be set by the end of `Start`.
    EXPECT_EQ(AdsPolicy::IsMarketingMode, test.marketing);
    EXPECT_EQ(AdsPolicy::IsGameplayTestMode, test.gameplayTest);
    EXPECT_EQ(FirebaseManager::IsMarketingMode(), test.marketing) << "analytics collection is off in marketing mode";
}

INSTANTIATE_TEST_SUITE_P(Modes, LaunchModeTest,
                         testing::Values(ModeCase{AdMode::Normal, false, false},
                                         ModeCase{AdMode::Marketing, true, false},
                                         ModeCase{AdMode::GameplayTest, false, true}));

}  // namespace
}  // namespace gabblo
