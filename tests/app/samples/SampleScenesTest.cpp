/*
 * Plays the sample scenes through in a simulated host and checks what their buttons cause. Sample
 * loads one scene, waits until full-screen ads are over and pushes buttons by name; the tours
 * table feeds such pushes to the SampleScene test, which looks for each effect in the log, on
 * screen or among the recorded SDK calls. The Slots fixture builds on Sample too, placing slot
 * views in a running scene and noting the events they raise. A scene keeps its state from one push
 * to the next, so the order of pushes matters throughout.
 */
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/layout/KoviNativeSlotView.h"
#include "ads/samples/KoviNativeTierSample.h"
#include "desktop/standins/StandIns.h"
#include "engine/scene/Scenes.h"
#include "game/GameHost.h"
#include "scenes/samples/SampleScenes.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A sample scene with ads on, some seconds after boot.
class Sample : public GameHost {
public:
    // The wait closes any watched ad on every poll, before it compares scene names, so that an ad
    // at start-up cannot hold up the scene. The comma operator discards what CloseAd answers
    // there. If the scene is not reached, the exception carries its name and the test never runs
    // against the wrong scene.
    explicit Sample(const std::string& scene) : GameHost({.scene = scene, .mode = AdMode::Normal}) {
        Start();
        if (!RunUntil([&] { return CloseAd(), Scenes::ActiveName() == scene; })) throw std::runtime_error(scene);
        Settle();
    }

    /// Lets what was asked for happen, and watches full-screen ads to their end.
    void Settle() {
        // Counts checks in a row that find no full-screen ad, with a step after each. An ad sets
        // the count back to 0 whether it is still playing or has just been closed, so 60 quiet
        // checks always follow the last ad and its callbacks have time to run.
        for (int quiet = 0; quiet < 60; Step()) quiet = CloseAd() ? 0 : quiet + 1;
    }

    /// Even where an ad covers the button. Answers with the calls that the SDK got meanwhile.
    std::vector<std::string> Push(std::string_view button) {
        // Empties the journal first, so that the answer holds only the calls made by this push and
        // the settling after it.
        Services().java.calls.Take();
        // Clicks the component directly instead of tapping the screen, so this says nothing about
        // whether a player could reach the button; the tour test checks that with CanTap.
        Find(button)->Get<EasyButton>()->ActClick();
        Settle();
        return Services().java.calls.Take();
    }

private:
    // Answers whether an ad was up when asked, even if this call closed it. An ad that has not
    // been watched to its end is left open, and the caller has to step and ask again.
    bool CloseAd() {
        const std::optional<AdCard> ad = Services().screen.Fullscreen();
        if (ad && ad->WasWatched()) {
            // The DemoAds tour expects "watched Interstitial" in the log, so this wording is part
            // of the test data.
            Log::Info("watched {}", ToString(ad->kind));
            Services().screen.CloseFullscreen();
        }
        return ad.has_value();
    }
};

struct Press {
    const char* button;
    const char* effect;  ///< part of a call to the native SDK, of a log line or of a text on screen
};

// The pushes run in order within a single run of the scene, and a button may come up more than
// once with a different effect. The optional prepare step runs once, before the first push.
struct Tour {
    const char* scene;
    std::vector<Press> presses;
    Action prepare = {};
};

// GoogleTest finds this function by argument-dependent lookup, and PrintToStringParamName turns
// its output into the name of the test case. Scene names must therefore be unique and made of
// letters, digits and underscores.
void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.scene;
}

// Reordering the pushes can break a tour. In DemoNativeAds, for example, buttonNextBannerSize
// stands between two pushes of buttonNativeBanner, and the expected arguments change from "-1, 90"
// to "-1, 0" because of it.
const Tour tours[] = {
    {"DemoAds",
     {{"buttonBanner", "Test ad"},
      {"buttonInter", "watched Interstitial"},
      {"buttonReward", "Reward_ads"},
      {"buttonShowNative", "[TestAds] NativeCollapse revenue: unit=ca-app-pub-3940256099942544/2247696110"},
      {"buttonRemoveAd", "Pay once"},
      {"buttonNativeDemo", "Status: ready"}},
     [] { AdsManager::Instance()->HideBanner(); }},
    {"DemoNativeAds",
     {{"buttonSlots", "kovi_slot:demo_icon"},
      {"Back", R"(hideNativeWithPlacementId("kovi_slot:demo_in_scene"))"},
      {"buttonLoadNative", "LoadNative -> loaded"},
      {"buttonNativeLarge", "Native[Large] -> revenue unit=ca-app-pub-3940256099942544/2247696110 micros=12000 USD"},
      {"buttonHideNative", "hideNativeAd()"},
      {"buttonNativeMedium", "pos=bottom x=0 y=0 w=-1 h=156"},
      {"buttonNativeNoMedia", "Native[NoMediaView] -> impression"},
      {"buttonHideNativePlacement", R"(hideNativeWithPlacementId("sample_native"))"},
      {"buttonNativeCustomLayout", "NativeCustom[Large] -> opened"},
      {"buttonNativeBanner", R"(-1, 90, "sample_native", false, false, 15000L)"},
      {"buttonNextBannerSize", "Status: Native banner size=HalfScreen"},
      {"buttonNativeBanner", R"(-1, 0, "sample_native")"},
      {"buttonCollapse1", "Collapse1 -> impression"},
      {"buttonCollapse2", "Collapse2 -> impression"},
      {"buttonHideAllAds", "hideAllAds()"},
      {"buttonNativeFull", "NativeFull -> closed"},
      {"buttonNativeFullWidthStyle", R"(2247696110", "", NativeAdsListener, 4)"},
      {"buttonNextFullStyle", "NativeFull style=5"},
      {"buttonNativeFullWidthStyle", "id2=ca-app-pub"},
      {"buttonStartCountClose", "startCountClose()"},
      {"buttonIconRefresh", "Native icon refresh=True"},
      {"buttonLoadNativeIcon", "Manager icon -> loaded"},
      {"buttonShowLoadedNativeIcon", "Manager icon show-loaded dispatched=True"},
      {"buttonHideNativeIcon", "hideNativeIcon("},
      {"buttonNativeVideoTests", "Native video test IDs selected"},
      {"buttonShowNativeIcon", "1044960115"},
      {"buttonManagerNativeBanner", "Manager banner dispatched=True"},
      {"buttonManagerNativeFull", "Manager standalone full -> closed"},
      {"buttonNativeGameIds", "Game native IDs selected"},
      {"buttonNativeFull", "NativeFull id=admob-native"},
      {"buttonSetPurchasedOn", "SetPurchased(True) -> IsPurchased=True"},
      {"buttonQueryPurchased", "IsPurchased = True"},
      {"buttonSetPurchasedOff", "SetPurchased(False) -> IsPurchased=False"}}},
    {"DemoQuickStart",
     {{"RequestConsentAndInitialize", "[KoviQuickStart] Initialized. Choose a native demo button."},
      {"ShowBanner", "showBanner("},
      {"ShowInterstitial", "loadInterstitialAd()"},
      {"ShowReward", "Grant reward here."},
      {"ShowRewardInterstitial", "Grant reward here."},
      {"ShowNativeBanner", "showLoadedNativeBanner("},
      {"NextNativeBannerSize", "Banner size=HalfScreen"},
      {"ShowNativeBanner", R"(-1, 0, "quickstart_native_banner")"},
      {"ShowNativeInScene", "Paid Native "},
      {"ShowNativeCollapse1", "quickstart_collapse_1"},
      {"ShowNativeCollapse2", "quickstart_collapse_2"},
      {"HideAllAds", "hideAllAds()"},
      {"NextNativeFullStyle", "Full style=1"},
      {"ShowNativeFull", "Paid NativeFull"},
      {"PreloadNativeFull", "Full loaded."},
      {"ShowLoadedNativeFull", "Paid NativeFull"},
      {"ToggleNativeIconRefresh", "Icon refresh=True"},
      {"PreloadNativeIcon", "Icon loaded."},
      {"ShowLoadedNativeIcon", "Paid NativeIcon"},
      {"HideNativeIcon", R"(hideNativeIcon("quickstart_native_icon"))"},
      {"ShowNativeIcon", "Paid NativeIcon"},
      {"ShowNativeVideoFull", R"(1044960115", "", NativeAdsListener, 1)"},
      {"ShowNativeVideoBanner", "Paid NativeBanner ca-app-pub-3940256099942544/1044960115"},
      {"ShowNativeVideoIcon", "quickstart_video_icon"},
      {"SetPurchasedOn", "setPurchased(true)"},
      {"SetPurchasedOff", "setPurchased(false)"}}},
    {"DemoNativeTiers",
     {{"ShowNativeBanner", "Native banner tier thắng: 0"},
      {"ShowNativeBanner", "showNativeBanner("},
      {"HideNativeBanner", R"(hideNativeWithPlacementId("sample_native_banner"))"},
      {"ShowLoadedNativeIcon", "[KoviTier] revenue platform=test format=NativeIcon"},
      {"HideNativeIcon", R"(hideNativeIcon("sample_native_icon"))"},
      {"ShowCollapse1", "Collapse 1 tier thắng: 0"},
      {"ShowCollapse2", "Collapse 2 tier thắng: 0"},
      {"ShowNativeFullStyle", "Show Native Full tier=2 style=0"},
      {"PreloadAll", "sample_native_full_tier_1_sample-medium"}}},
    {"DemoSafeArea",
     {{"RefreshStatus", "Banner thật: BẬT"},
      {"SizeFakeBanner", "BANNER GIẢ (140 canvas unit = 70dp)"},
      {"ToggleFakeNotch", "Safe area: GIẢ (x:0, y:0, width:1280, height:588)"},
      {"TogglePopup", "Popup: MỞ"},
      {"TogglePopup", "Popup: ĐÓNG"},
      {"ToggleBanner", "Banner thật: TẮT"},
      {"Refresh", "Safe area: GIẢ"}}},
};

class SampleScene : public testing::TestWithParam<Tour> {};

TEST_P(SampleScene, EveryButtonIsInReachAndDoesItsJob) {
    const Tour& tour = GetParam();
    Sample game(tour.scene);
    game.RunFor(60);  // past the interstitial cooldown
    game.Snapshot(tour.scene);
    // Every button under the board must have a push in the tour, so a button added to a scene
    // fails here until its tour names it. The loop runs before the first push, while the board is
    // still as the scene set it up.
    for (const EasyButton* button : game.Find("Board")->GetAllInChildren<EasyButton>()) {
        const std::string& name = button->Owner().name;
        EXPECT_TRUE(game.CanTap(name)) << name;
        EXPECT_THAT(tour.presses, Contains(testing::Field(&Press::button, testing::StrEq(name))));
    }

    Invoke(tour.prepare);
    game.Settle();
    // Errors from loading and preparing must be checked here, because the loop below clears the
    // log before each push.
    EXPECT_THAT(game.log.Errors(), IsEmpty());
    for (const auto& [button, effect] : tour.presses) {
        SCOPED_TRACE(button);
        // Without this, a line left by an earlier push could pass for the effect of this one:
        // ShowReward and ShowRewardInterstitial both expect "Grant reward here."
        game.log.Clear();
        const std::vector<std::string> calls = game.Push(button);
        game.Snapshot(std::string(tour.scene) + "-" + button);
        // One match in any of the three places is enough. The SDK calls come last because a failed
        // matcher then prints the whole list of them.
        if (!game.log.Has(effect) && !game.Shows(effect)) EXPECT_THAT(calls, Contains(HasSubstr(effect)));
        // Each also accepts an empty list, so a push normally logs no error at all. The one error
        // text let through is exactly "Reward_ads", which the DemoAds tour expects from its reward
        // button.
        EXPECT_THAT(game.log.Errors(), Each("Reward_ads"));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleScene, testing::ValuesIn(tours), testing::PrintToStringParamName());

TEST(Samples, TheLauncherCountsDownIntoTheAdTests) {
    // The extra one is DemoLauncher, which has no tour and is covered by this test: five tours
    // make six scenes.
    EXPECT_EQ(SampleSceneNames().size(), std::size(tours) + 1) << "Give the new scene a tour.";

    // Uses GameHost directly, since the settling in Sample would use up part of the countdown.
    GameHost game({.scene = "DemoLauncher"});
    game.Boot();
    // The half second puts each look at the text between two changes of the number. After five
    // more seconds the clock stands at 5.5, just past the end of the countdown.
    game.RunFor(0.5f);
    game.Snapshot("DemoLauncher");
    for (const char* seconds : {"5", "4", "3", "2", "1"}) {
        EXPECT_THAT(game.VisibleTexts(), Contains(seconds));
        game.RunFor(1);
    }
    EXPECT_EQ(Scenes::ActiveName(), "DemoAds");
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(Samples, TierListsKeepThreeDifferentIds) {
    const LogCapture log;
    const auto parse = KoviNativeTierSample::ParseTierIds;
    // The first id is trimmed to "a", the second is then a duplicate, and the empty one is
    // skipped. With "b" and "c" the list has its three ids, so "d" is left out.
    EXPECT_THAT(parse(R"({"ads_ids":[" a ","a","","b","c","d"]})"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(parse(" "), IsEmpty());
    EXPECT_THAT(parse("{}"), IsEmpty());
    // Blank text and a missing key give an empty list without an error. This has to be checked
    // before the malformed text below, which logs one.
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(parse("{ads"), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("[KoviTier] JSON ID sai định dạng: ")));
}

TEST(Samples, FullScreenTiersAreShownFromTheHighestDown) {
    Sample game("DemoNativeTiers");
    // Set only after the constructor has settled, so the tiers loaded until then are there to be
    // shown. Later loads get no answer, so nothing replaces a tier once shown: three pushes use up
    // tiers 2, 1 and 0, and the fourth finds none ready.
    game.Services().SetAdScript({.load = AdScript::Outcome::Silent});
    for (const char* line : {"tier=2", "tier=1", "tier=0", "Không tier nào sẵn sàng"}) {
        game.log.Clear();
        game.Push("ShowNativeFullStyle");
        EXPECT_TRUE(game.log.Has(line)) << line;
    }
}

TEST(Samples, TheQuickStartDoesNothingWithoutConsent) {
    Sample game("DemoQuickStart");
    // A failed consent update must lead to no SDK call at all, with the reason shown on screen.
    game.Services().consent.script = {.updateError = "offline"};
    EXPECT_THAT(game.Push("RequestConsentAndInitialize"), IsEmpty());
    EXPECT_TRUE(game.Shows("[KoviQuickStart] Consent: offline"));

    // After a refusal the show buttons must stay without effect too, not just the initialisation.
    game.Services().consent.script = {.consents = false};
    for (const char* button : {"RequestConsentAndInitialize", "ShowNativeFull", "ShowNativeVideoIcon"})
        EXPECT_THAT(game.Push(button), IsEmpty());

    // The default script grants consent, and the same running scene must then still be able to
    // initialise the SDK.
    game.Services().consent.script = {};
    EXPECT_THAT(game.Push("RequestConsentAndInitialize"), Contains(HasSubstr(R"({"banner_ads":"ca-app-pub)")));
}

// Slots, in a scene where the native route is up.
class Slots : public testing::Test {
protected:
    using Format = KoviNativeSlotView::NativeFormat;

    // The listeners are attached after the object has been spawned, and the tests step the game
    // only afterwards, so events raised in later steps are recorded in order.
    KoviNativeSlotView& AddSlot(std::string name, Vec2 size, Format format = Format::InScene) {
        Object& object = game.SpawnUi([&](Object& canvas) {
            Object& slot = canvas.AddChild("Slot");
            slot.rect = {.sizeDelta = size};
            slot.Add<KoviNativeSlotView>().format = format;
        });
        auto& view = *object.GetInChildren<KoviNativeSlotView>();
        // The listener would go with the temporary Subscription at the end of the statement;
        // Detach keeps it attached. The name is captured by copy because the lambda outlives this
        // call.
        view.onShown.Subscribe([=, this] { events.push_back(name + " shown"); }).Detach();
        view.onUnavailable.Subscribe([=, this] { events.push_back(name + " unavailable"); }).Detach();
        return view;
    }

    std::optional<AdCard> Ad() { return game.Services().screen.Find(AdKind::Native); }

    // Declared before the game so that it is destroyed after it: listeners that fire while the
    // game is torn down still find the vector alive.
    std::vector<std::string> events;
    Sample game{"DemoNativeAds"};
};

TEST_F(Slots, AnAdFillsItsRectangleUntilALaterViewTakesThePlacement) {
    KoviNativeSlotView& first = AddSlot("first", {600, 420});
    game.Settle();
    ASSERT_TRUE(Ad());
    // Two canvas units make one unit of the ad frame, so 600 by 420 becomes 300 by 210. The
    // offsets are those of a centred slot on a screen of 960 by 540: (960 - 300) / 2 = 330 and
    // (540 - 210) / 2 = 165.
    EXPECT_EQ(Ad()->frame.size, (AdSize{300, 210}));
    EXPECT_NEAR(Ad()->frame.offset.x, 330, 1);
    EXPECT_NEAR(Ad()->frame.offset.y, 165, 1);

    KoviNativeSlotView& second = AddSlot("second", {400, 400});
    game.Settle();
    // By now the second view holds the placement, so switching off the first must not take down
    // the ad.
    first.SetActive(false);
    game.Settle();
    ASSERT_TRUE(Ad());
    EXPECT_EQ(Ad()->frame.size, (AdSize{200, 200}));

    // Destroying the view that holds the placement does remove the ad, and it raises no further
    // event.
    second.Owner().Destroy();
    game.Settle();
    EXPECT_FALSE(Ad());
    EXPECT_THAT(events, ElementsAre("first shown", "second shown"));
}

TEST_F(Slots, OnlyALiveRequestThatWasMadeIsAnswered) {
    KoviNativeSlotView& view = AddSlot("slot", {600, 420});
    // The view is switched off after three steps, before it has reported anything, and an answer
    // that comes later must raise no event. The slot with no height must stay just as silent.
    game.Step(3);
    view.SetActive(false);
    AddSlot("flat", {600, 0});
    game.Settle();
    EXPECT_FALSE(Ad());
    EXPECT_THAT(events, IsEmpty());

    game.Services().SetAdScript({.load = AdScript::Outcome::Fail});
    // Switching the view on again leads to exactly one new answer, which is a failure under this
    // script.
    view.SetActive(true);
    game.Settle();
    // The name runs on into the event text, so its last comma is part of the string expected
    // below.
    AddSlot("icon, switched off,", {200, 240}, Format::Icon);
    AddSlot("nameless", {600, 420}).placementId = " ";
    game.Settle();
    EXPECT_THAT(events, ElementsAre("slot unavailable", "icon, switched off, unavailable", "nameless unavailable"));
}

TEST_F(Slots, AnIconIsTheLargestThatFitsAndIsCentred) {
    // The new size needs these steps to reach the layout before the slots are measured.
    game.Resize({1920, 1080});
    game.Step(2);
    const auto measured = AddSlot("icon", {120, 180}, Format::Icon).TryGetNativeBounds();
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->iconMediaSize, 58);
    // The slot is 60 by 90 in frame units and centred on 960 by 540, so it starts at (960 - 60) /
    // 2 = 450 and (540 - 90) / 2 = 225. The further 4 in y is the space left above the icon by
    // centring it in the slot.
    EXPECT_FLOAT_EQ(measured->bounds.x, 450);
    EXPECT_FLOAT_EQ(measured->bounds.y, 225 + 4);
    // At 48 canvas units, or 24 frame units, the slot is too low for an icon, and no bounds are
    // given.
    EXPECT_FALSE(AddSlot("tiny", {120, 48}, Format::Icon).TryGetNativeBounds());
}

}  // namespace
}  // namespace gabblo
