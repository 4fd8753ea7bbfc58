/*
 * Drives the popup service through a headless host and checks what it shows, what it keeps loaded
 * and what it logs. A request goes through Show, whose callback runs once the popup is ready and
 * leaves its mark in the shown string. The tests then advance the host by steps or seconds, so
 * that loads and animations can finish before the assertions. Request, advance, assert is an order
 * the tests depend on, since loading and closing take time.
 */
#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "scenes/common/Overlays.h"
#include "ui/service/PopupService.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string offline = "PopupNotConnected";
const std::string blocked = "PopupAdsBlocked";

struct PopupServiceTest : testing::Test {
    PopupServiceTest() {
        RegisterOverlays();
        // With the time scale at 0, the intros and outros below finish only if they ignore that
        // scale.
        Time::SetScale(0);
    }

    PopupService& Service() { return *PopupService::Instance(); }

    void Show(const std::string& name, char mark = '-') {
        Service().Show(name, [this, mark](BasePopup& popup) {
            // The mark tells which request's callback ran, so a replaced or cancelled request
            // shows up as a missing letter.
            shown += mark;
            popup.SetActive(true);
            popup.Init();
        });
    }

    TestHost host;
    std::string shown;
};

TEST_F(PopupServiceTest, OnlyTheLastRequestDuringALoadCounts) {
    Show(offline, 'a');
    Service().Dismiss(offline, false);
    EXPECT_FALSE(Service().IsShowingOrLoading(offline));
    host.Step(2);
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());

    Show(offline, 'b');
    // This second request replaces the pending one, so b leaves no mark. By the time of d the
    // popup is loaded, its callback runs without another step, and the same instance serves again:
    // "cd", one popup.
    Show(offline, 'c');
    host.Step(2);
    Show(offline, 'd');
    EXPECT_EQ(shown, "cd");
    EXPECT_EQ(World::PersistentRoot().GetAllInChildren<BasePopup>().size(), 1u);
}

TEST_F(PopupServiceTest, TheMaskCoversAClosingPopupAndEverythingIsReleasedAfterTheLast) {
    Show(offline);
    Show(blocked);
    host.RunFor(0.5f);
    host.Snapshot("ads-blocked");

    Service().Dismiss(blocked, false);
    host.RunFor(0.1f);
    // After 0.1 s the outro is still running and the mask must still be under the closing popup.
    // After 0.5 s in all, the popup is gone.
    EXPECT_TRUE(host.Find("PopupAdsBlocked/MaskClose"));
    host.RunFor(0.4f);
    EXPECT_FALSE(World::PersistentRoot().Find(blocked));
    EXPECT_FALSE(host.Find(offline)->Find("MaskClose")->IsActiveSelf());

    Service().Dismiss(offline, true);
    host.Step(2);
    EXPECT_FALSE(World::PersistentRoot().Find("MaskClose"));
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());
}

TEST_F(PopupServiceTest, AResidentIsKeptAndPlaysItsOutroBeforeItHides) {
    Assets::Register<PopupServiceConfig>(PopupServiceConfig::key, [] { return PopupServiceConfig{{"Slide"}}; });
    float slid = -1;
    Assets::RegisterTemplate("Popups/Slide", [&slid](Object& root) {
        auto& animation = root.Add<UIAnimationConfig>();
        animation.tweenAnimation = root.Add<TweenAnimation>();
        animation.tweenAnimation->apply = [&slid](float t) { slid = t; };
        auto& popup = root.Add<BasePopup>();
        popup.isIntro = popup.isOutro = true;
        popup.introAnimations = popup.outroAnimations = {animation};
    });
    Show("Slide");
    host.RunFor(0.5f);
    // A handle can be tested after the object's destruction, so the last check can tell a hidden
    // popup from a destroyed one.
    const Handle<Object> instance = host.Find("Slide");
    EXPECT_EQ(slid, 1);

    Service().Dismiss("Slide", false);
    host.RunFor(0.6f);
    EXPECT_EQ(slid, 0);
    // The slide is back at 0, yet the popup counts as showing until it is really hidden a little
    // later.
    EXPECT_TRUE(Service().IsShowingOrLoading("Slide"));
    host.RunFor(0.2f);
    EXPECT_TRUE(instance && !instance->IsActiveSelf());
    EXPECT_THAT(Assets::LoadedKeys(), ElementsAre("Popups/Slide"));
}

TEST_F(PopupServiceTest, FailuresAreReportedOnceAndLateLoadsShowNothing) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Show("Missing");
        host.Step(2);
    }
    EXPECT_EQ(host.log.Count("Không mở được popup Missing"), 1);

    Show(offline);
    // Disabling the service while the popup loads must drop the callback and also release what was
    // loaded.
    Service().SetEnabled(false);
    host.Step(2);
    EXPECT_EQ(shown, "");
    EXPECT_THAT(Assets::LoadedKeys(), IsEmpty());
}

}  // namespace
}  // namespace gabblo
