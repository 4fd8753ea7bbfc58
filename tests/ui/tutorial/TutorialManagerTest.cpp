/*
 * Checks the life of a tutorial hint, from its declaration in the database to the hand under a
 * button and its removal. ShowTutorial runs the given action only for an id it accepts, and
 * HideTutorial finishes that id.
 */
#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "host/TestHost.h"
#include "ui/tutorial/TutorialDatabase.h"
#include "ui/tutorial/TutorialHand.h"
#include "ui/tutorial/TutorialManager.h"

namespace gabblo {
namespace {

TEST(TutorialManagerTest, TheHandBobsUntilTheTutorialIsDoneForGood) {
    TestHost host;
    // The blank and the repeated entry each cost a warning, and the undeclared id below brings the
    // third.
    Assets::Register<TutorialDatabase>("TutorialDatabase", [] { return TutorialDatabase{{{"a"}, {" "}, {"a"}}}; });
    Assets::RegisterTemplate("Tutorial/TutorialHand", [](Object& hand) { hand.Add<TutorialHand>(); });
    Object& button = World::SceneRoot().AddChild("Button");
    const Action show = [&] { TutorialManager::ShowHintUI(&button, 10, 20, 90); };

    TutorialManager::ShowTutorial("a", show);
    TutorialManager::ShowTutorial("undeclared", show);
    host.RunFor(0.5f);
    ASSERT_EQ(button.Children().size(), 1u);
    EXPECT_NEAR(button.Children()[0]->localPosition.x, 24, 1);
    EXPECT_EQ(host.log.Warnings().size(), 3u) << "a blank, a repeated and an undeclared id";

    TutorialManager::HideTutorial("a", TutorialManager::HideHintUI);
    // Showing a finished id again must do nothing, or a new hand would hang under the button.
    TutorialManager::ShowTutorial("a", show);
    host.Step();
    EXPECT_TRUE(button.Children().empty());
}

}  // namespace
}  // namespace gabblo
