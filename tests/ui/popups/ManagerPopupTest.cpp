/*
 * Exercises the popup manager on a host with one canvas, a button behind the popups and a popup
 * layer. The fixture registers popup templates first and then builds the scene. ShowPopup answers
 * through a callback, with null on failure, and the popup opens only once its Init is called, so
 * Obtain stops at the answer while Open goes on to Init. The tests follow popups through opening,
 * closing, reuse and failed loads, and end with how their buttons treat pointers.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "scenes/theme/Kit.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {
namespace {

struct PopupQuestion : Popup {
    Handle<EasyButton> yes;
};

struct PopupSheet : AnimatedPopup {};
// Never registered below, so loading it fails.
struct PopupUnknown : Popup {};
struct PopupTwoCloses : Popup {};

void BuildQuestion(PopupQuestion& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "One more?"});
    Kit::Avatar(panel, Place::TopLeft({80, -130}, {170, 170}), Palette::blue);
    Kit::Body(panel, Place::TopRight({-70, -110}, {640, 200}), "The crowd is still cheering. Play another round?");
    Kit::ProgressBar(panel, "Cheer", Place::Bottom({0, 230}, {820, 50}), Palette::pink).fillAmount = 0.7f;
    Object& buttons = Kit::Row(panel, "Buttons", Place::Bottom({0, 60}, {900, 130}), 40);
    Kit::Button(buttons, "Star", Place::Sized({130, 130}),
                {.icon = Looks::Star(Palette::yellow), .tone = Palette::blue});
    popup.yes = Kit::Button(buttons, "Yes", Place::Sized({380, 130}), {.text = "Play", .icon = Looks::Coin()});
    popup.btnClose = {Kit::CloseButton(panel)};
}

struct ManagerPopupTest : testing::Test {
    ManagerPopupTest() {
        Kit::RegisterPopup(BuildQuestion);
        Kit::RegisterPopup<PopupSheet>([](PopupSheet& popup) { Kit::Dialog(popup, {}); });
        Kit::RegisterPopup<PopupTwoCloses>([](PopupTwoCloses& popup) {
            // The null entry comes first, so the real button is wired up only if the missing one
            // is skipped.
            popup.btnClose = {nullptr, Kit::CloseButton(Kit::Dialog(popup, {}))};
        });
        scene = host.Spawn([](Object& root) {
            Object& canvas = Kit::ScreenCanvas(root, "Canvas");
            Kit::Backdrop(canvas);
            Kit::Button(canvas, "Behind", Place::BottomLeft({40, 40}, {300, 120}), {.text = "Behind"});
            Kit::PopupLayer(canvas);
        });
    }

    template <class T>
    T* Obtain() {
        // The optional tells "not answered yet" from "answered with null", since both would look
        // the same in a plain pointer.
        std::optional<T*> result;
        ManagerPopup::ShowPopup<T>([&](T* popup) { result = popup; });
        EXPECT_TRUE(host.RunUntil([&] { return result.has_value(); }));
        return *result;
    }

    template <class T>
    T& Open() {
        T* opened = nullptr;
        // Init is called on the result unchecked, so this is for registered types with a manager
        // in place.
        ManagerPopup::ShowPopup<T>([&](T* popup) { (opened = popup)->Init(); });
        host.RunFor(0.5f);
        return *opened;
    }

    TestHost host;
    Handle<Object> scene;
};

TEST_F(ManagerPopupTest, OpensOverAShadowAndIsReusedOnceClosed) {
    // Popups must open and close with game time stopped.
    Time::SetScale(0);
    PopupQuestion& first = Open<PopupQuestion>();
    host.Snapshot("popup");
    EXPECT_TRUE(host.Find("Shadow"));
    EXPECT_FALSE(host.CanTap("Behind"));
    // The first popup is still open, so a second request has to get another instance.
    EXPECT_NE(Obtain<PopupQuestion>(), &first);

    host.Tap("Close");
    // Closing is animated, so the popup still counts as showing right after the tap and is free
    // for reuse only when that has finished.
    EXPECT_TRUE(ManagerPopup::IsShowing());
    host.RunFor(0.35f);
    EXPECT_TRUE(host.CanTap("Behind"));
    EXPECT_EQ(Obtain<PopupQuestion>(), &first);
}

TEST_F(ManagerPopupTest, TheShadowLastsOnlyWhileAPopupIsOpen) {
    // Obtained but not opened, so it must not bring up the shadow.
    Obtain<PopupQuestion>();
    EXPECT_FALSE(host.Find("Shadow"));

    PopupQuestion& question = Open<PopupQuestion>();
    Open<PopupSheet>().Hide();
    host.RunFor(0.2f);
    // The sheet on top has closed, but the question below is still open and needs the shadow and
    // its taps.
    EXPECT_TRUE(host.Find("Shadow") && host.CanTap("Yes"));

    question.Hide();
    host.RunFor(0.35f);
    EXPECT_FALSE(host.Find("Shadow"));
}

// Switched off halfway through closing, as a scene change does, it must not come back unable to take a tap.
TEST_F(ManagerPopupTest, AnAnimatedPopupCutOffWhileClosingTakesTapsAgain) {
    PopupSheet& sheet = Open<PopupSheet>();
    sheet.Hide();
    // Short enough to land in the middle of the closing animation.
    host.RunFor(0.05f);
    sheet.SetActive(false);
    const CanvasGroup& group = *sheet.Owner().Get<CanvasGroup>();
    EXPECT_TRUE(group.interactable && group.blocksRaycasts && group.alpha == 1);
}

TEST_F(ManagerPopupTest, EveryFailureAnswersWithNoPopup) {
    EXPECT_FALSE(Obtain<PopupUnknown>());
    EXPECT_TRUE(host.log.Has("[ManagerAsset] Không load được 'PopupUnknown'"));

    int refusals = 0;
    const auto countRefusal = [&](PopupQuestion* popup) { refusals += popup == nullptr; };
    // Destroying only marks the object, so DestroyMarked is needed to have the manager gone before
    // the next request.
    scene->Destroy();
    World::Get().DestroyMarked();
    ManagerPopup::ShowPopup<PopupQuestion>(countRefusal);
    EXPECT_EQ(refusals, 1) << "no manager";

    Object& second = host.SpawnUi(Kit::PopupLayer);
    ManagerPopup::ShowPopup<PopupQuestion>(countRefusal);
    ManagerPopup::ShowPopup<PopupQuestion>(countRefusal);
    // The first of these requests is still loading and has not answered; the repeated one is
    // refused at once, which makes 1 + 1 = 2.
    EXPECT_EQ(refusals, 2) << "already loading";

    second.Destroy();
    World::Get().DestroyMarked();
    host.Step();
    // The pending request must still be answered, with null, when its manager disappears. The
    // check after it makes sure that the abandoned load keeps no asset.
    EXPECT_EQ(refusals, 3) << "manager gone during the load";
    EXPECT_TRUE(Assets::LoadedKeys().empty());
}

TEST_F(ManagerPopupTest, AMissingCloseButtonLeavesTheOtherToClose) {
    Open<PopupTwoCloses>();
    EXPECT_TRUE(host.log.Has("PopupTwoCloses: an entry of btnClose is missing"));
    host.Tap("Close");
    host.RunFor(0.5f);
    EXPECT_FALSE(host.Find("PopupTwoCloses"));
}

TEST_F(ManagerPopupTest, AButtonIgnoresOtherPointersAndNeverStaysPressed) {
    EasyButton& yes = *Open<PopupQuestion>().yes;
    int clicks = 0;
    yes.ActClick = [&] { ++clicks; };
    const Vec2 at = yes.Owner().WorldRect().Centre();

    // A full press and release of the secondary button, which must not count towards the clicks
    // checked below.
    for (const bool down : {true, false}) host.Send(input::PointerChanged{at, down, PointerButton::Secondary});
    host.Send(input::PointerChanged{at, true});
    EXPECT_EQ(yes.img->sprite, yes.pressedSprite);
    // Disabled in mid-press, the button has to return to its raised position, and the release that
    // follows must not click.
    yes.SetDisable(true);
    host.Send(input::PointerChanged{at, false});
    EXPECT_EQ(yes.Down->localPosition.y, 0);
    EXPECT_EQ(clicks, 0);

    yes.SetDisable(false);
    host.Tap("Yes");
    // Counts only the tap after enabling, so the earlier presses left nothing behind.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gabblo
