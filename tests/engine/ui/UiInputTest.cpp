/*
 * Sends taps, drags and keys to a small tree of canvas, panel and button, and judges by counters
 * on the objects whether each one arrived. Tests change one thing at a time, such as a cover, a
 * clip or the order of siblings, and try again. The last test leaves input aside and checks where
 * layout groups put their children.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ShortcutKey.h"
#include "engine/ui/UiInput.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

struct Clicks : Component, PointerHandler {
    int count = 0;
    void OnPointerClick(const PointerEvent&) override { ++count; }
};

struct Drags : Component, DragHandler {
    Vec2 total;
    void OnDrag(const PointerEvent& event) override { total += event.delta; }
};

struct UiInputTest : testing::Test {
    UiInputTest() {
        panel.rect.sizeDelta = {600, 600};
        // Pinned by its own top right corner to the panel's, so it lies wholly inside the panel
        // until a test moves it.
        button.rect = {.anchorMin{1, 1}, .anchorMax{1, 1}, .pivot{1, 1}, .sizeDelta{300, 150}};
        button.Add<TouchArea>();
    }

    // Compares the count before and after, so earlier clicks do not matter.
    bool TapCounts() {
        const int before = clicks.count;
        host.Tap(button);
        return clicks.count > before;
    }

    TestHost host;
    // Each reference is made from the one above it, so the order of these members matters.
    Object& canvas = host.SpawnUi([](Object&) {});
    Object& panel = canvas.AddChild("Panel");
    Object& button = panel.AddChild("Button");
    Clicks& clicks = button.Add<Clicks>();
};

TEST_F(UiInputTest, AControlAnswersOnlyWhereItCanBeReached) {
    // The canvas is drawn at two thirds on a screen centred at (640, 360). The button's centre is
    // (150, 225) units from there, which is (100, 150) pixels: (740, 510).
    EXPECT_LT(glm::distance(button.WorldRect().Centre(), Vec2(740, 510)), 0.01);
    EXPECT_TRUE(TapCounts());

    auto& group = panel.Add<CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(TapCounts());
    group.interactable = true;

    // Added after the panel, so it lies on top and takes the tap.
    Object& cover = canvas.AddChild("Cover");
    cover.rect = {.anchorMin{0, 0}, .anchorMax{1, 1}};
    cover.Add<TouchArea>();
    EXPECT_FALSE(TapCounts());
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(TapCounts());

    // The panel ends 300 units right of its centre and the button now spans 400 to 700. It still
    // answers out there until the panel clips its children.
    button.rect.anchoredPosition.x = 400;
    EXPECT_TRUE(TapCounts());
    panel.Add<RectClip>();
    EXPECT_FALSE(TapCounts());
}

TEST_F(UiInputTest, AShortcutKeyPressesOnlyTheTopButtonThatATapCouldReach) {
    button.Add<ShortcutKey>().key = Key::Escape;
    const auto pressCounts = [&](Key key) {
        const int before = clicks.count;
        host.Press(key);
        return clicks.count > before;
    };
    EXPECT_TRUE(pressCounts(Key::Escape));
    EXPECT_FALSE(pressCounts(Key::Enter));

    // A popup on top: Escape is its own close button's, and without one it closes nothing.
    Object& popup = canvas.AddChild("Popup");
    popup.rect = {.anchorMin{0, 0}, .anchorMax{1, 1}};
    popup.Add<TouchArea>();
    // The popup covers the button and has no shortcut of its own, so the key is lost.
    EXPECT_FALSE(pressCounts(Key::Escape));
    Object& close = popup.AddChild("Close");
    close.rect.sizeDelta = {100, 100};
    close.Add<TouchArea>();
    // Escape is the key when none is set.
    close.Add<ShortcutKey>();
    const Clicks& closes = close.Add<Clicks>();
    EXPECT_FALSE(pressCounts(Key::Escape));
    EXPECT_EQ(closes.count, 1);

    close.SetActive(false);
    EXPECT_FALSE(pressCounts(Key::Escape)) << "a hidden close button leaves the popup open";
    popup.SetActive(false);
    EXPECT_TRUE(pressCounts(Key::Escape));
}

TEST_F(UiInputTest, AShortcutKeyPressesTheInnermostOpenThingBeforeWhatHoldsIt) {
    // The panel's close button is drawn over a row whose open list closes with the same key.
    button.Add<ShortcutKey>();
    Object& row = panel.AddChild("Row");
    row.rect.sizeDelta = {300, 100};
    Object& toggle = row.AddChild("Toggle");
    toggle.rect.sizeDelta = {100, 100};
    toggle.Add<TouchArea>();
    auto& listCloses = toggle.Add<ShortcutKey>();
    const Clicks& toggles = toggle.Add<Clicks>();
    // Drawn last, the button would win if drawing order alone decided. The toggle wins because its
    // parent, the row, lies inside the button's parent, the panel.
    button.SetAsLastSibling();

    host.Press(Key::Escape);
    EXPECT_EQ(toggles.count, 1);
    EXPECT_EQ(clicks.count, 0) << "the list closes before the panel";

    // With the inner shortcut off, the same key falls through to the panel's button.
    listCloses.SetEnabled(false);
    host.Press(Key::Escape);
    EXPECT_EQ(clicks.count, 1);

    // Side by side, neither holds the other, so the one drawn on top answers.
    listCloses.SetEnabled(true);
    toggle.SetParent(panel);
    button.SetAsLastSibling();
    host.Press(Key::Escape);
    EXPECT_EQ(clicks.count, 2);
    EXPECT_EQ(toggles.count, 1);
}

TEST_F(UiInputTest, ADragOrAReleaseElsewhereIsNoClick) {
    // Pressed on the button and released outside it.
    host.Drag({740, 510}, {100, 100});
    const Drags& drags = panel.Add<Drags>();
    // The release is still over the button, so it is the drag that costs the click. The movement
    // goes to the handler on the panel that holds the button.
    host.Drag({740, 510}, {780, 510});
    EXPECT_EQ(clicks.count, 0);
    EXPECT_NEAR(drags.total.x, 40, 0.01);
}

TEST_F(UiInputTest, LayoutGroupsPlaceActiveChildrenAndGrowAroundThem) {
    Object& row = canvas.AddChild("Row");
    auto& stack = row.Add<StackLayout>();
    stack.spacing = 10;
    stack.fitContent = true;
    for (const float width : {100, 999, 50}) row.AddChild("Cell").rect.sizeDelta = {width, 20};
    row.Children()[1]->SetActive(false);
    host.Step();
    // The hidden cell takes neither width nor spacing: 100 + 10 + 50 = 160. The last cell then
    // fills 30 to 80 from the row's centre, so its own centre is at 55.
    EXPECT_EQ(row.Size().x, 160);
    EXPECT_LT(glm::distance(row.ToLocal(row.Children()[2]->Position()), Vec3(55, 0, 0)), 0.01);

    button.Destroy();
    panel.Add<GridLayout>().columns = 2;
    for (int i = 0; i < 3; ++i) panel.AddChild("Cell");
    // The button must be gone before the cells can take the first places. The third cell then
    // opens the second row, left of and below the centre of a two by two block.
    host.Step(2);
    EXPECT_LT(glm::distance(panel.ToLocal(panel.Children()[2]->Position()), Vec3(-50, -50, 0)), 0.01);
}

}  // namespace
}  // namespace gabblo
