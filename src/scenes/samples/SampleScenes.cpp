/*
 * Builds the developers' scenes for trying out ads and safe areas. The sampleScenes table pairs
 * each scene name with a builder, and RegisterSamples hands those builders to Scenes. Apart from
 * the launcher, each builder adds a test component, passes it the widgets or settings it needs,
 * and lets ButtonBoard turn the component's Buttons() into rows of buttons. The presses therefore
 * run code of the component, while this code decides only layout and wiring.
 */
#include "scenes/samples/SampleScenes.h"

#include "ads/layout/KoviNativeSlotView.h"
#include "ads/layout/ShowMrect.h"
#include "ads/samples/KoviNativeTierSample.h"
#include "ads/samples/KoviQuickStartSample.h"
#include "ads/samples/MoveScene.h"
#include "ads/samples/NativeAdTestController.h"
#include "ads/samples/SafeAreaDemo.h"
#include "ads/samples/SamplePopupScaleIn.h"
#include "ads/samples/TestAdsController.h"
#include "engine/scene/Scenes.h"
#include "scenes/theme/Pop.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

constexpr Tone groupTones[] = {Palette::orange, Palette::purple, Palette::green,
                               Palette::blue,   Palette::pink,   Palette::yellow};
// ButtonBoard uses it both to space the stacks and to compute the board's size, so the two stay in
// agreement.
constexpr float gap = 12;
constexpr float titleWidth = 220;

Object& Page(Object& scene, std::string title) {
    Object& canvas = Kit::ScreenCanvas(scene, "Canvas");
    Kit::Backdrop(canvas, Palette::blue);
    Kit::Heading(canvas, Place::Top({0, -14}, {1400, 86}), std::move(title), 64);
    return canvas;
}

Label& StatusLine(Object& canvas, std::string text) {
    // The plate reaches from 108 to 176 below the top. Boards beneath a status line therefore
    // start at 196, the others at 130.
    Image& plate = Kit::Picture(canvas, "Status", Place::Top({0, -108}, {1840, 68}), Looks::Plate());
    return Kit::Heading(plate.Owner(), Place::Fill({.left = 30, .right = 30}), std::move(text), 34);
}

// A row for each group. It hangs from the top of the screen, because the ads come up from the bottom.
Object& ButtonBoard(Object& parent, const SampleButtons& groups, float top, Vec2 buttonSize) {
    // The longest group sets the width of all rows.
    float columns = 0;
    for (const SampleButtonGroup& group : groups) columns = std::max(columns, static_cast<float>(group.buttons.size()));
    // Each button brings one gap, the one between it and its left neighbour or the title. Five
    // buttons 248 wide give 220 + 5 * 260 = 1520.
    const Vec2 rowSize(titleWidth + columns * (buttonSize.x + gap), buttonSize.y);
    // The last row needs no gap below it, hence the subtraction, and 64 is added to both
    // dimensions as the panel's margin. Three rows 100 high give 3 * 112 - 12 + 64 = 388.
    const Vec2 size = Vec2(rowSize.x, static_cast<float>(groups.size()) * (rowSize.y + gap) - gap) + 64.0f;
    Object& board = Kit::Picture(parent, "Board", Place::Top({0, -top}, size), Looks::Panel()).Owner();

    Object& rows = Kit::Column(board, "Rows", Place::Fill(), gap);
    for (std::size_t index = 0; const SampleButtonGroup& group : groups) {
        // The tones repeat when there are more groups than tones: the seventh group is orange
        // again.
        const Tone tone = groupTones[index++ % std::size(groupTones)];
        Object& row = Kit::Row(rows, "Row", Place::Sized(rowSize), gap);
        // Aligns shorter rows to the left, so that the titles and first buttons of all groups
        // stand in columns.
        row.Get<StackLayout>()->alignment.x = 0;
        Kit::Body(row, Place::Sized({titleWidth, buttonSize.y}), group.title, 36, Align::Start);
        for (const auto& [name, caption, press] : group.buttons) {
            const Kit::ButtonLook look{.text = caption, .tone = tone, .textSize = buttonSize.y * 0.32f, .radius = 24};
            // The handler is copied into the button, so the list from Buttons() may be a
            // temporary. Whatever the handler refers to must still outlive the button.
            Kit::Button(row, name, Place::Sized(buttonSize), look).ActClick = press;
        }
    }
    return board;
}

void BuildLauncher(Object& scene, bool) {
    Object& canvas = Page(scene, "Ad test launcher");
    Kit::Heading(canvas, Place::Centre({0, 220}, {1200, 80}), "The ad tests open in", 56);
    Label& seconds = Kit::Heading(canvas, Place::Centre({}, {400, 340}), {}, 280);
    seconds.Owner().Add<Pop>(Pop::Look{}).watched = seconds;
    // MoveScene gets the big label, which starts empty, as the place for its time.
    scene.Add<MoveScene>().textTime = seconds;
}

void BuildAdTests(Object& scene, bool) {
    Object& canvas = Page(scene, "Ad tests");
    ButtonBoard(canvas, scene.Add<TestAdsController>().Buttons(), 130, {380, 130});
    Kit::PopupLayer(canvas);
}

Object& Placeholder(Object& canvas, std::string title, RectTransform place) {
    Object& well = Kit::Picture(canvas, title, place, Looks::Plate(24)).Owner();
    // The heading starts 66 above the well's top edge and is 60 high, so it ends 6 above the well
    // and leaves the inside to the ad. The title is moved only here, after it has named the
    // object.
    Kit::Heading(well, Place::Top({0, 66}, {place.sizeDelta.x, 60}), std::move(title), 42);
    return well;
}

Object& NoAdNote(Object& placeholder) {
    Object& note = Kit::Heading(placeholder, Place::Fill(20), "No ad", 44).Owner();
    // Hidden at first, so that nothing claims a missing ad before a result is known.
    note.SetActive(false);
    return note;
}

void AddSlot(Object& placeholder, KoviNativeSlotView::NativeFormat format, std::string placementId) {
    auto& slot = placeholder.Add<KoviNativeSlotView>();
    slot.format = format;
    slot.placementId = std::move(placementId);
    Object& note = NoAdNote(placeholder);
    // The handlers keep a plain reference to the note, which is a child of the object that carries
    // the slot. Detach is needed because the handle returned by Subscribe is dropped at the end of
    // the statement.
    slot.onShown.Subscribe([&note] { note.SetActive(false); }).Detach();
    slot.onUnavailable.Subscribe([&note] { note.SetActive(true); }).Detach();
}

// Its canvas follows the screen's height as dp do, so two units are one dp at every aspect ratio.
Object& BuildSlotsPage(Object& scene) {
    Object& page = Kit::ScreenCanvas(scene, "Slots", 1);
    page.Get<CanvasScaler>()->matchWidthOrHeight = 1;
    Kit::Backdrop(page).Add<TouchArea>();
    Kit::Heading(page, Place::Top({0, -30}, {1000, 100}), "Ads in slots", 72);
    // Back only hides the page, so the slots and their components remain for the next time it is
    // shown.
    Kit::RoundButton(page, "Back", Place::TopLeft({30, -26}, {116, 120}), Looks::Arrow(-1), Palette::orange).ActClick =
        [&page] { page.SetActive(false); };

    // With the pivot at the top, wells of different heights share one upper line at 230 and grow
    // downwards from it.
    const auto hangingAt = [](float x, Vec2 size) {
        return RectTransform{.pivot{0.5f, 1}, .anchoredPosition{x, 230}, .sizeDelta = size};
    };
    using enum KoviNativeSlotView::NativeFormat;
    AddSlot(Placeholder(page, "In scene", hangingAt(-510, {370, 500})), InScene, "demo_in_scene");
    AddSlot(Placeholder(page, "Icon", hangingAt(510, {280, 324})), Icon, "demo_icon");

    // At two units to the dp, 600 by 500 is the 300 by 250 dp of a medium rectangle.
    Object& rectangle = Placeholder(page, "Medium rectangle", hangingAt(0, {600, 500}));
    auto& mrec = rectangle.Add<ShowMrect>();
    mrec.visualAdsPlace = rectangle;
    // Unlike in AddSlot, no events are wired here: ShowMrect receives the note and the loading
    // dots as fields.
    mrec.adsNative = NoAdNote(rectangle);
    mrec.loadingAds = Kit::BusyDots(rectangle, Place::Centre({}, {400, 70}));

    // The page starts hidden, and the controller holds it as slotsPage.
    page.SetActive(false);
    return page;
}

void BuildNativeAdTests(Object& scene, bool) {
    Object& canvas = Page(scene, "Native ad tests");
    auto& tests = scene.Add<NativeAdTestController>();
    tests.statusText = StatusLine(canvas, "Status: ready");
    ButtonBoard(canvas, tests.Buttons(), 196, {212, 100});
    tests.slotsPage = BuildSlotsPage(scene);
    Kit::PopupLayer(canvas);
}

void BuildQuickStart(Object& scene, bool debug) {
    using namespace AdmobTestKeys;
    Object& canvas = Page(scene, "Native SDK quick start");
    // Add constructs the sample before its ids, debug flag and label are set, so its constructor
    // cannot use them.
    auto& sample = scene.Add<KoviQuickStartSample>();
    // Six native placements share one id and both reward placements another, so an id alone does
    // not tell which placement asked for an ad.
    sample.android = {.banner_ads = bannerID,
                      .inter_in_game = interID,
                      .reward_ads = rewardID,
                      .reward_inter = rewardID,
                      .ao_resume = appOpenID,
                      .nativeFull = nativeID,
                      .nativeBanner = nativeID,
                      .nativeCollapse1 = nativeID,
                      .nativeCollapse2 = nativeID,
                      .nativeInScene = nativeID,
                      .nativeIcon = nativeID};
    sample.isDebug = debug;
    sample.statusText = StatusLine(canvas, "Press Initialize first");
    ButtonBoard(canvas, sample.Buttons(), 196, {248, 94});
}

void BuildTiers(Object& scene, bool debug) {
    Object& canvas = Page(scene, "Native ads in tiers");
    auto& sample = scene.Add<KoviNativeTierSample>();
    sample.nativeFullIdsJson = R"({"ads_ids":["sample-low","sample-medium","sample-high"]})";
    sample.isDebug = debug;
    ButtonBoard(canvas, sample.Buttons(), 130, {500, 110});
}

NotchSafeAreaSide& AvoidNotch(Object& object, NotchSafeAreaSide::Side side) {
    auto& column = object.Add<NotchSafeAreaSide>();
    column.side = side;
    column.extraPadding = 20;
    return column;
}

Object& Marker(Object& canvas, std::string text, RectTransform place) {
    Object& plate = Kit::Picture(canvas, text, place, Looks::Plate(28)).Owner();
    Kit::Heading(plate, Place::Fill(12), std::move(text), 38);
    return plate;
}

void BuildFakeBanner(Object& canvas, SafeAreaDemo& demo) {
    // Anchored along the whole bottom edge with its pivot there, so a height set later grows
    // upwards from the edge of the screen.
    Image& strip = Kit::Picture(canvas, "FakeBanner", {.anchorMin{0, 0}, .anchorMax{1, 0}, .pivot{0.5f, 0}}, nullptr);
    strip.color = Palette::shade;
    // Sits above the strip's top edge and so rises with it. The text is left empty here.
    Kit::Heading(strip.Owner(), Place::TopLeft({20, 56}, {640, 50}), {}, 30, Align::Start);
    demo.fakeBanner = strip.Owner();
}

// Taller than the room that a banner or a notch leaves, so that the fit has something to do.
void BuildTallPopup(Object& canvas, SafeAreaDemo& demo) {
    Object& popup = Kit::Shade(canvas, "TallPopup");
    // The fit goes on this node and the opening animation on the panel inside it, so each has a
    // transform of its own to work with.
    Object& fitted = Kit::Node(popup, "Fitted");
    Object& panel = Kit::Dialog(fitted, {.title = "A tall popup", .size{1000, 900}});
    panel.rect.anchoredPosition = {};
    panel.Add<SamplePopupScaleIn>();
    Kit::Icon(panel, Place::Centre({0, 130}, {280, 280}), "🦒");
    Kit::Body(panel, Place::Centre({0, -150}, {820, 200}), "It shrinks and shifts to stay clear of banner and notch.",
              52);
    // Closing goes through the demo's own toggle instead of hiding the popup directly, so the demo
    // takes part in each change.
    Kit::CloseButton(panel).ActClick = [&demo] { demo.TogglePopup(); };

    demo.popupFit = fitted.Add<PopupSafeFit>();
    demo.popupFit->restPoseRoot = panel;
    demo.popup = popup;
    popup.SetActive(false);
}

void BuildSafeArea(Object& scene, bool) {
    using enum NotchSafeAreaSide::Side;
    Object& canvas = Kit::ScreenCanvas(scene, "Canvas");
    Kit::Backdrop(canvas, Palette::blue);
    auto& demo = canvas.Add<SafeAreaDemo>();
    // Two insets to try: 90 pixels on the left, then 90 on the right.
    demo.fakeInsetsPx.push_back({.left = 90});
    demo.fakeInsetsPx.push_back({.right = 90});

    Object& top = Kit::Node(canvas, "Top", Place::Top({}, {1200, 600}));
    Kit::Heading(top, Place::Top({}, {1200, 86}), "Safe area", 64);
    ButtonBoard(top, demo.Buttons(), 100, {290, 104});
    // With two button groups the board is 2 * 116 - 12 + 64 = 284 high and ends 384 below the top,
    // 20 above this marker. A third group would run into it.
    demo.status = Marker(top, "Status", Place::Top({0, -404}, {1190, 180})).GetInChildren<Label>();
    demo.notchColumns = {AvoidNotch(top, Top), AvoidNotch(Marker(canvas, "Left", Place::Left({}, {150, 420})), Left),
                         AvoidNotch(Marker(canvas, "Right", Place::Right({}, {150, 420})), Right)};

    BuildFakeBanner(canvas, demo);
    demo.bannerSafeArea = canvas.Add<BannerSafeArea>();
    // Lists what has to make room when a banner takes the bottom of the screen.
    demo.bannerSafeArea->bottomElements = {Marker(canvas, "Above the banner", Place::Bottom({0, 16}, {520, 90}))};
    BuildTallPopup(canvas, demo);
}

struct SampleScene {
    const char* name;
    void (*build)(Object& scene, bool debug);
};

// Two names come from the components that refer to those scenes, so the reference and the
// registration cannot drift apart.
constexpr SampleScene sampleScenes[] = {
    {"DemoLauncher", BuildLauncher},
    {MoveScene::destination, BuildAdTests},
    {TestAdsController::nativeDemoScene, BuildNativeAdTests},
    {"DemoQuickStart", BuildQuickStart},
    {"DemoNativeTiers", BuildTiers},
    {"DemoSafeArea", BuildSafeArea},
};

}  // namespace

std::vector<std::string> SampleSceneNames() {
    std::vector<std::string> names;
    for (const SampleScene& sample : sampleScenes) names.emplace_back(sample.name);
    return names;
}

void RegisterSamples(bool debug) {
    // The builder and the flag are copied into the callback, which can therefore run after this
    // function has returned.
    for (const SampleScene& sample : sampleScenes)
        Scenes::Register(sample.name, [build = sample.build, debug](Object& scene) { build(scene, debug); });
}

}  // namespace gabblo
