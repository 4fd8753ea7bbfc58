/*
 * Builds widgets on a test canvas and checks how they answer taps, time and changes of the safe
 * area. The fixture owns the host and one canvas, and its Add helper hands back the widget that a
 * build function makes. Most tests then change the widget, let the host run and read the state of
 * the scene objects.
 */
#include <gtest/gtest.h>

#include "engine/flow/Time.h"
#include "host/TestHost.h"
#include "scenes/theme/Widgets.h"
#include "ui/layout/NotchSafeAreaSide.h"
#include "ui/layout/UISafeArea.h"
#include "ui/service/UIButton.h"
#include "ui/widgets/EffectButton.h"

namespace gabblo {
namespace {

struct WidgetsTest : testing::Test {
    TestHost host;
    // Declared after the host because its initializer calls it; members are initialized in the
    // order of declaration.
    Object& canvas = host.SpawnUi([](Object&) {});

    // The build function must return a reference, hence the "-> auto&" of the lambdas: its address
    // is carried out of the callback. Instantiate has to run the callback before it returns, or
    // the pointer would still be null here.
    template <class Build>
    auto& Add(Build build) {
        decltype(&build(canvas)) made = nullptr;
        canvas.Instantiate([&](Object& root) {
            root.rect = Place::Fill();
            made = &build(root);
        });
        return *made;
    }
};

TEST_F(WidgetsTest, ASwitchReportsOnlyWhatTheUserDoes) {
    auto& toggle = Add([](Object& root) -> auto& { return Kit::Toggle(root, "Music", Place::Sized({190, 96})); });
    std::vector<bool> heard;
    const Subscription listening = toggle.ValueChanged.Subscribe([&](bool on) { heard.push_back(on); });

    Time::SetScale(0);
    // The second argument keeps this change silent. The tap then turns the switch from false to
    // true, so a single true is heard.
    toggle.SetValue(false, false);
    host.Tap("Music");
    host.RunFor(0.2f);
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_EQ(toggle.knob->Owner().rect.anchoredPosition.x, toggle.knobOnX);
}

TEST_F(WidgetsTest, AFrameworkButtonDarkensAndGetsItsOwnColourBack) {
    auto& face = Add([](Object& root) -> auto& {
        Object& button = root.AddChild("Button");
        button.rect = Place::Sized({200, 100});
        button.Add<UIButton>();
        auto& image = button.Add<Image>();
        image.raycastTarget = true;
        image.color = {0.5f, 0, 0};
        return image;
    });
    float redWhileHeld = 0;
    // The colour is read inside the press, since after the tap it is already restored. A red of
    // 0.5 must drop to 0.5 * 0.57 = 0.285 and come back as exactly 0.5.
    face.Owner().Get<UIButton>()->onButtonDown = [&] { redWhileHeld = face.color.r; };

    host.Tap("Button");
    EXPECT_FLOAT_EQ(redWhileHeld, 0.5f * 0.57f);
    EXPECT_EQ(face.color.r, 0.5f);
}

TEST_F(WidgetsTest, PageDotsAreReusedAndMarkTheCurrentPage) {
    auto& dots = Add([](Object& root) -> auto& { return Kit::Dots(root, Place::Sized({400, 40})); });
    // Asking for 99 pages stops at maxDots. The smaller request that follows hides the surplus
    // instead of destroying it, so Count stays at the maximum while three images are found.
    dots.Set(99, 0);
    dots.Set(3, 1);
    const std::vector<Image*> shown = dots.Owner().GetAllInChildren<Image>();
    EXPECT_EQ(dots.Count(), dots.maxDots);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->sprite == dots.inactiveSprite && shown[1]->sprite == dots.activeSprite);

    dots.hideWhenSinglePage = true;
    dots.Set(1, 0);
    EXPECT_FALSE(host.Find("Dots"));
}

// The designer's dots may include an empty entry, and a dot may be destroyed under the indicator.
TEST_F(WidgetsTest, PageDotsGoOnWithoutAMissingDot) {
    auto& dots = Add([](Object& root) -> auto& {
        PageDots& made = Kit::Dots(root, Place::Sized({400, 40}));
        made.fixedDots = {nullptr, made.Owner().AddChild("Fixed").Add<Image>()};
        return made;
    });
    // The empty entry is passed over: one fixed dot and two made ones give the three.
    dots.Set(3, 1);
    EXPECT_EQ(dots.Count(), 3);
    host.Find("Fixed")->Destroy();
    host.Step();
    dots.Clear();
    dots.Set(2, 0);
    EXPECT_EQ(dots.Owner().GetAllInChildren<Image>().size(), 2u);
    EXPECT_TRUE(host.log.Errors().empty());
}

TEST_F(WidgetsTest, AnEffectButtonAppearsPulsesAndRestsWhenHidden) {
    auto& effect = Kit::Button(canvas, "Next", Place::Sized({300, 100}), {}).Owner().Add<EffectButton>();
    // A reference, so each check reads the scale of that moment.
    const float& scale = effect.Owner().localScale.x;
    effect.PlayAppearThenPulse();
    EXPECT_FLOAT_EQ(scale, 0.7f);
    host.RunFor(0.95f);
    EXPECT_NEAR(scale, 1.05f, 0.002f);
    effect.SetActive(false);
    host.Step();
    EXPECT_EQ(scale, 1);
}

TEST_F(WidgetsTest, LayoutsFollowTheSafeArea) {
    Object& page = Kit::Node(canvas, "Page");
    page.Add<UISafeArea>().avoidTop = false;
    Object& column = Kit::Node(canvas, "Column", Place::Right({}, {100, 100}));
    column.Add<NotchSafeAreaSide>().side = NotchSafeAreaSide::Side::Right;

    // The left and right insets move the page to 64 and 1180. Its top stays at 720 rather than 700
    // because avoidTop is off.
    host.display.safeArea = Rect{{64, 0}, {1180, 700}};
    host.Step();
    EXPECT_LT(glm::distance(page.WorldRect().min, Vec2(64, 0)), 0.01);
    EXPECT_LT(glm::distance(page.WorldRect().max, Vec2(1180, 720)), 0.01);
    EXPECT_NEAR(column.WorldRect().max.x, 1180, 0.01);
}

}  // namespace
}  // namespace gabblo
