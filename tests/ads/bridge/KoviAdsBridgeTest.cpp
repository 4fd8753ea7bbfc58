#include <regex>

#include <gmock/gmock.h>

#include "ads/bridge/AppOpenLifecycleHandler.h"
#include "ads/bridge/JavaProxies.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/bridge/ListenerTrace.h"
#include "desktop/standins/StandIns.h"
#include "host/TestHost.h"
#include "support/LogCapture.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Bridge = AndroidSdkBridge;
using Listener = NativeAdsListener;

constexpr char notInitialized[] = "[AndroidSdkBridge] MySdk is not initialized. Call AndroidSdkBridge.Init() first.";

// One row of the table. The word before the colon in `javaCall` tells how the call is made:
// "direct" at once on the caller's thread, "ui" through the UI thread, which takes a step of the
// host. `heard` stays empty for operations that get no listener, even where the bridge still hands
// the SDK a proxy.
struct Binding {
    std::function<void(Bridge&, Listener)> operation;
    std::string javaCall;
    std::string heard = {};  ///< of everything that the SDK could tell the call's listener
};

// Copies what it captures, since the rows outlive the locals of Bindings() that they use. `l` is
// the listener passed when a row is run, not when the table is built.
#define CALL(operation) [=](Bridge& bridge, [[maybe_unused]] Listener l) { bridge.operation; }

// Builds the table anew for each test. The expected traces follow the order in which
// TellEverything() calls a proxy, and each row lists just the events that its operation lets
// through: an icon's load, for one, passes on four kinds and leaves out clicks and impressions.
std::vector<Binding> Bindings() {
    // The revenue of 5,000,000,000 does not fit in 32 bits; cut down to them it would read
    // 705032704, so the text shows whether the value stays 64 bits wide all the way.
    const std::string seven = "closed loaded failed clicked impression opened revenue:p/f/u/5000000000/EUR";
    const std::string showing = seven + " showing:2";
    const std::string full = seven + " hasAds:true";
    const std::string all = showing + " hasAds:true";
    const Bridge::Ids ids{"a", "b"};
    // The numbers within a placement differ from each other, so two that changed places on the way
    // to Java would change the text of the call.
    const NativeAdPlacement ad{"NATIVE_MEDIUM", "top", 1, 2, 3, 4, "p", true};
    const NativeBannerPlacement banner{"top", 1, 2, 3, 4, "p", true, false, 5};
    const NativeCollapsePlacement collapse{"top", 1, 2, 3, 4, 5, "p", true, false, 6};
    // The last `false` here is the reload flag, which reaches Java as a number with three states:
    // 0 for false, 1 for true and -1 when it is not set, as the two later icon rows show.
    const NativeIconPlacement icon{9, "top", 1, 2, "p", true, false, true, false, 3, true};

    // clang-format off
    return {
        {CALL(SetPurchased(false)), R"(direct: setPurchased(false))"},
        {CALL(IsPurchased()), R"(direct: isPurchased())"},
        {CALL(OnAppForeground()), R"(direct: onAppForeground(Activity))"},
        {CALL(InitAppOpen("a")), R"(direct: initAppOpen("a"))"},
        {CALL(LoadAppOpenAd()), R"(direct: loadAppOpenAd())"},
        {CALL(IsAppOpenAdShowing()), R"(direct: isAppOpenAdShowing())"},
        {CALL(LoadNative("a", l)), R"(direct: loadNative("a", NativeAdsListener))", seven},
        {CALL(PreloadNativeFull("a", l)), R"(direct: preloadNativeFull("a", NativeAdsListener))", seven},
        {CALL(LoadNative(ids, l)), R"(direct: loadNative([a b], "default", NativeAdsListener))", showing},
        {CALL(LoadNativeBanner(ids, l, "p")), R"(direct: loadNativeBanner([a b], "p", NativeAdsListener))", showing},
        {CALL(LoadNativeCollapseStyle1(ids, l, "p")),
         R"(direct: loadNativeCollapseStyle1([a b], "p", NativeAdsListener))", showing},
        {CALL(LoadNativeCollapseStyle2(ids, {"c"}, l, "p")),
         R"(direct: loadNativeCollapseStyle2([a b], [c], "p", NativeAdsListener))", showing},
        {CALL(LoadNativeFull(ids, l, "p")), R"(direct: preloadNativeFull([a b], "p", NativeAdsListener))", showing},
        {CALL(StartCountClose()), R"(direct: startCountClose())"},

        {CALL(ShowBanner({.isCollapsible = true})), R"(ui: showBanner(Activity, ViewGroup, true, false, false))"},
        {CALL(ShowBanner({.isTop = true})), R"(ui: showBanner(Activity, ViewGroup, false, true, false))"},
        {CALL(LoadInterstitialAd()), R"(ui: loadInterstitialAd())"},
        {CALL(LoadAndShowInterstitial(l.onAdClosed)), R"(ui: loadAndShowInterstitial(Activity, Function0))", "closed"},
        {CALL(LoadRewardAd()), R"(ui: loadRewardAd())"},
        {CALL(LoadAndShowRewardAd()), R"(ui: loadAndShowRewardAd(Activity, Function0, Function0, Function0))"},
        {CALL(LoadAndShowRewardAd({l.onAdOpened, l.onAdClosed, l.onAdFailedToLoad})),
         R"(ui: loadAndShowRewardAd(Activity, Function0, Function0, Function0))", "opened closed failed"},
        {CALL(LoadRewardInterstitialAd()), R"(ui: loadRewardInterstitialAd())"},
        {CALL(LoadAndShowRewardInterstitialAd(l.onAdOpened, l.onAdClosed)),
         R"(ui: loadAndShowRewardInterstitialAd(Activity, Function0, Function0))", "opened closed"},
        {CALL(ShowNativeAd("a", {}, l)),
         R"(ui: showNativeAd(Activity, "a", NATIVE_LARGE, "bottom", 0, 0, -1, -1, "default", false, )"
         R"(NativeAdsListener))", seven},
        {CALL(ShowLoadedNativeAd(ad, l)),
         R"(ui: showLoadedNativeAd(Activity, NATIVE_MEDIUM, "top", 1, 2, 3, 4, "p", true, NativeAdsListener))",
         showing},
        {CALL(HideNativeAd()), R"(ui: hideNativeAd())"},
        {CALL(HideNativeWithPlacementId("p")), R"(ui: hideNativeWithPlacementId("p"))"},
        {CALL(HideAllAds()), R"(ui: hideAllAds())"},
        {CALL(ConfigureNativeBanner()), R"(ui: configureNativeBanner("default", 0, true, 1, 0, false))"},
        {CALL(ConfigureNativeBanner({"p", NativeBannerSize::Compact, false, NativeBannerMediaGravity::Bottom, 7, true})),
         R"(ui: configureNativeBanner("p", 3, false, 2, 7, true))"},
        {CALL(ShowNativeBanner("a", {}, l)),
         R"(ui: showNativeBanner(Activity, "a", "bottom", 0, 0, -1, -1, "default", false, false, 0L, )"
         R"(NativeAdsListener))", seven},
        {CALL(ShowLoadedNativeBanner(banner, l)),
         R"(ui: showLoadedNativeBanner(Activity, "top", 1, 2, 3, 4, "p", true, false, 5L, NativeAdsListener))",
         showing},
        {CALL(ShowNativeCollapseStyle1("a", {}, l)),
         R"(ui: showNativeCollapseStyle1(Activity, "a", "bottom", 0, 0, -1, -1, NativeAdsListener, -1L, "default", )"
         R"(false, false, 0L))", seven},
        {CALL(ShowNativeCollapseStyle2("a", "b", collapse, l)),
         R"(ui: showNativeCollapseStyle2(Activity, "a", "b", "top", 1, 2, 3, 4, NativeAdsListener, 5L, "p", true, )"
         R"(false, 6L))", seven},
        {CALL(ShowLoadedNativeCollapseStyle1(collapse, l)),
         R"(ui: showLoadedNativeCollapseStyle1(Activity, "top", 1, 2, 3, 4, NativeAdsListener, 5L, "p", true, )"
         R"(false, 6L))", showing},
        {CALL(ShowLoadedNativeCollapseStyle2(collapse, l)),
         R"(ui: showLoadedNativeCollapseStyle2(Activity, "top", 1, 2, 3, 4, NativeAdsListener, 5L, "p", true, )"
         R"(false, 6L))", showing},
        {CALL(LoadNativeIcon(ids, {}, l)), R"(ui: loadNativeIcon([a b], "default", false, 30000L, NativeAdsListener))",
         "closed loaded failed revenue:p/f/u/5000000000/EUR"},
        {CALL(ShowNativeIcon("a", {.sizeDp = 9}, l)),
         R"(ui: showNativeIcon(Activity, "a", 9, "bottom_right", 0, 0, "default", true, true, false, false, 30000L, )"
         R"(false, NativeAdsListener))", showing},
        {CALL(ShowLoadedNativeIcon(icon, l)),
         R"(ui: showLoadedNativeIcon(Activity, 9, "top", 1, 2, "p", true, false, true, 0, 3L, true, )"
         R"(NativeAdsListener))", showing},
        {CALL(ShowLoadedNativeIcon({.sizeDp = 9})),
         R"(ui: showLoadedNativeIcon(Activity, 9, "bottom_right", 0, 0, "default", true, true, false, -1, 0L, false, )"
         R"(NativeAdsListener))"},
        {CALL(ShowLoadedNativeIcon({.sizeDp = 9, .isReload = true})),
         R"(ui: showLoadedNativeIcon(Activity, 9, "bottom_right", 0, 0, "default", true, true, false, 1, 0L, false, )"
         R"(NativeAdsListener))"},
        {CALL(HideNativeIcon()), R"(ui: hideNativeIcon("default"))"},
        {CALL(ShowNativeFull("a", l)), R"(ui: showNativeFull(Activity, "a", NativeAdsListener))", full},
        {CALL(ShowNativeFullWidthStyle({"a", "b"}, 4, l)),
         R"(ui: showNativeFullWidthStyle(Activity, "a", "b", NativeAdsListener, 4))", full},
        {CALL(ShowLoadedNativeFull(l, "p")), R"(ui: showLoadedNativeFull(Activity, "p", NativeAdsListener))", all},
        {CALL(ShowLoadedNativeFullWidthStyle({4, "p"}, l)),
         R"(ui: showLoadedNativeFullWidthStyle(Activity, "p", NativeAdsListener, 4))", all},
        {CALL(ShowLoadedNativeFullWidthStyle({"a", "b"}, {4, "p"}, l)),
         R"(ui: showLoadedNativeFullWidthStyle(Activity, "p", NativeAdsListener, 4))", full},
        {CALL(StartCountCloseOnUiThread()), R"(ui: startCountClose())"},
    };
    // clang-format on
}

/// The proxies among the arguments of a call, each made on the call's own thread.
std::vector<std::string> ProxiesOf(const std::string& javaCall) {
    static const std::regex proxy(R"(\b(NativeAdsListener|Function0)\b)");
    // The recorded proxies carry the same prefix as the calls. "ui: loadAndShowRewardAd(Activity,
    // Function0, Function0, Function0)" therefore gives "ui: Function0" three times, in the order
    // of the arguments.
    const std::string thread = javaCall.substr(0, javaCall.find(':'));
    std::vector<std::string> proxies;
    for (auto match = std::sregex_iterator(javaCall.begin(), javaCall.end(), proxy); match != std::sregex_iterator();
         ++match)
        proxies.push_back(thread + ": " + match->str());
    return proxies;
}

// Plays the SDK's part against one argument of a call. A Function0 is invoked and must answer with
// Kotlin's Unit, as Java code expects an object back; a listener gets each of its events; anything
// else, such as the Activity, is left alone.
void TellEverything(JavaObject& proxy) {
    if (proxy.TypeName() == "kotlin.jvm.functions.Function0") {
        EXPECT_EQ(std::get<JavaRef>(proxy.Call("invoke", {}))->TypeName(), "kotlin.Unit");
    }
    if (proxy.TypeName() != "com.zelq.games.sdk.adsmanager.NativeAdsManager$NativeAdsListener") return;

    for (const char* method :
         {"onAdClosed", "onAdLoaded", "onAdFailedToLoad", "onAdClicked", "onAdImpression", "onAdOpened"})
        proxy.Call(method, {});
    // A null revenue object must be passed over in silence: the rows expect a single revenue
    // entry, and that one comes from the next call.
    proxy.Call("onAdsRevenue", {JavaRef()});
    proxy.Call("onAdsRevenue", {MakeJavaRecord("Revenue", {{"getAdPlatform", "p"},
                                                           {"getAdFormat", "f"},
                                                           {"getAdUnitId", "u"},
                                                           {"getValueMicros", std::int64_t{5'000'000'000}},
                                                           {"getCurrencyCode", "EUR"}})});
    proxy.Call("onAdShowing", {2});
    proxy.Call("onHasAds", {true});
}

/// A revenue object of the SDK that notes which of its getters are called.
class RevenueObject final : public JavaObject {
public:
    std::string_view TypeName() const override { return "com.zelq.games.sdk.adsmanager.AdsRevenueInfo"; }
    JavaValue Call(std::string_view method, const JavaArguments&) override {
        read.Add(std::string(method));
        if (method == "getValueMicros") return std::int64_t{7};
        // Answers with the getter's own name less its "get", so getAdFormat gives "AdFormat". A
        // value that ended up in the wrong field can be told by its text.
        return std::string(method.substr(3));
    }

    Trace read;
};

TEST(NativeAdsListenerProxy, AnEmptySlotReadsNoneOfItsArguments) {
    // Every slot of this listener is empty. The proxy must find that out before it looks at the
    // arguments, or the missing and ill-typed ones below would be treated as a call that does not
    // fit.
    NativeAdsListenerProxy proxy({});
    for (const char* method : {"onAdShowing", "onHasAds", "onAdsRevenue"}) {
        EXPECT_NO_THROW(proxy.Call(method, {})) << method;
        EXPECT_NO_THROW(proxy.Call(method, {std::string("odd")})) << method;
    }
}

// As an SDK of another version, or a broken one, might call. None of it may throw on the SDK's thread.
TEST(NativeAdsListenerProxy, ACallWhoseArgumentsDoNotFitIsLoggedAndDropped) {
    // A revenue object with some getters changed; one changed to nothing is missing.
    const auto revenue = [](std::map<std::string, JavaValue> changes) {
        std::map<std::string, JavaValue> getters{{"getAdPlatform", "p"},
                                                 {"getAdFormat", "f"},
                                                 {"getAdUnitId", "u"},
                                                 {"getValueMicros", std::int64_t{5}},
                                                 {"getCurrencyCode", "EUR"}};
        for (auto& [getter, value] : changes) getters[getter] = std::move(value);
        std::erase_if(getters,
                      [](const auto& getter) { return std::holds_alternative<std::monostate>(getter.second); });
        return MakeJavaRecord("Revenue", std::move(getters));
    };
    // Each row is wrong in one way, by the number of arguments or by a type. Nothing is converted:
    // a 64-bit 2 is no int, an int 1 is no bool, and an int 5 is refused where the micros must be
    // 64 bits wide. Two good revenue objects fail by their number alone.
    const std::pair<const char*, JavaArguments> calls[] = {
        {"onAdShowing", {}},
        {"onAdShowing", {std::string("2")}},
        {"onAdShowing", {std::int64_t{2}}},
        {"onAdShowing", {2, 3}},
        {"onHasAds", {}},
        {"onHasAds", {1}},
        {"onHasAds", {JavaRef()}},
        {"onAdsRevenue", {}},
        {"onAdsRevenue", {std::string("revenue")}},
        {"onAdsRevenue", {revenue({}), revenue({})}},
        {"onAdsRevenue", {revenue({{"getValueMicros", 5}})}},
        {"onAdsRevenue", {revenue({{"getAdUnitId", JavaRef()}})}},
        {"onAdsRevenue", {revenue({{"getCurrencyCode", std::monostate()}})}},
    };
    ListenerTrace trace;
    NativeAdsListenerProxy proxy(trace.Listener());
    for (const auto& [method, arguments] : calls) {
        // A new capture for each call, so that exactly one warning must come from this row and
        // none is left over from the row before.
        const LogCapture log;
        EXPECT_NO_THROW(proxy.Call(method, arguments)) << method << " " << arguments.size();
        EXPECT_THAT(log.Warnings(), ElementsAre(std::string("[AndroidSdkBridge] ") + method +
                                                ": the SDK's arguments do not fit, so the call is dropped."));
        EXPECT_EQ(trace.Take(), "") << method << " " << arguments.size();
    }
    // The same proxy still delivers calls that do fit, so a dropped one leaves it usable.
    proxy.Call("onAdsRevenue", {revenue({})});
    proxy.Call("onAdShowing", {2});
    EXPECT_EQ(trace.Take(), "revenue:p/f/u/5/EUR showing:2");
}

// Members are built in this order and destroyed in reverse. `services` refers to a part of `host`
// and so must follow it, and `trace` comes first so that it outlives the host whose callbacks
// write to it.
struct KoviAdsBridgeTest : testing::Test {
    ListenerTrace trace;
    TestHost host;
    StandIns& services = host.Services();
    KoviAdsBridge& bridge = KoviAdsBridge::Instance();
};

TEST_F(KoviAdsBridgeTest, EachOperationIsOneExactJavaCall) {
    KoviAdsBridge::Init({.allAdsIds = "ids", .adsConfig = "config", .configUiNative = "ui", .isDebug = true});
    EXPECT_THAT(services.java.calls.Take(),
                ElementsAre(R"(direct: init(Application, "ids", "config", "ui", 5, false, true))"));

    services.SetAdScript({.load = AdScript::Outcome::Silent});
    std::string heard;
    // Runs inside each SDK call, while the proxies are at hand as arguments. It empties the trace,
    // sends every event to every proxy and keeps what came through, so `heard` belongs to the
    // latest call.
    const Subscription probe = services.java.sdkCalled.Subscribe([&](std::string_view, const JavaArguments& arguments) {
        trace.Take();  // what the stand-in had to say about earlier rows
        for (const JavaValue& argument : arguments) {
            if (const auto* object = std::get_if<JavaRef>(&argument)) TellEverything(**object);
        }
        heard = trace.Take();
    });
    for (const Binding& binding : Bindings()) {
        binding.operation(Bridge::Instance(), trace.Listener());
        // Calls for the UI thread are only queued by the operation, and these steps carry them
        // out. A row that made no call would leave the previous row's text in `heard`, but the
        // check of the calls fails first in that case.
        host.Step(2);
        EXPECT_THAT(services.java.calls.Take(), ElementsAre(binding.javaCall));
        EXPECT_THAT(services.java.proxies.Take(), ElementsAreArray(ProxiesOf(binding.javaCall))) << binding.javaCall;
        EXPECT_EQ(heard, binding.heard) << binding.javaCall;
    }
    EXPECT_THAT(host.log.Errors(), IsEmpty());
}

TEST_F(KoviAdsBridgeTest, BeforeInitEachOperationOnlyLogs) {
    for (const Binding& binding : Bindings()) {
        binding.operation(bridge, trace.Listener());
        // The two rows that show a loaded full-width ad still answer before init, with no ad and a
        // close, so whoever waits for the end can go on. The other rows leave their listener
        // without a word.
        const bool answers = binding.javaCall.starts_with("ui: showLoadedNativeFullWidthStyle");
        EXPECT_EQ(trace.Take(), answers ? "hasAds:false closed" : "") << binding.javaCall;
        EXPECT_THAT(host.log.Errors(), ElementsAre(notInitialized)) << binding.javaCall;
        host.log.Clear();
    }
    // The size is checked before the init state: a bad one throws, and the log, emptied at the end
    // of the loop, stays empty.
    EXPECT_THROW(bridge.ShowNativeIcon("a", {.sizeDp = 0}), std::out_of_range);
    EXPECT_THROW(bridge.ShowLoadedNativeIcon({.sizeDp = -1}), std::out_of_range);
    EXPECT_THAT(host.log.Errors(), IsEmpty());

    EXPECT_FALSE(bridge.ConfigureNativeBanner());
    // The steps would carry out any call still queued for the UI thread, so the empty lists below
    // also rule out late ones. They must be read before Init(), which makes a Java call itself.
    host.Step(2);
    EXPECT_THAT(services.java.calls.All(), IsEmpty());
    EXPECT_THAT(services.java.proxies.All(), IsEmpty());
    KoviAdsBridge::Init({});
    EXPECT_TRUE(bridge.ConfigureNativeBanner());
}

TEST_F(KoviAdsBridgeTest, TheFacadeReadsEveryRevenueEventEvenWithNobodyListening) {
    KoviAdsBridge::Init({});
    services.SetAdScript({.load = AdScript::Outcome::Silent});
    const auto revenue = std::make_shared<RevenueObject>();
    // Sends one revenue event to each listener proxy, known by the end of its Java type name.
    // Other arguments, Function0 proxies among them, are passed over.
    const Subscription probe = services.java.sdkCalled.Subscribe([&](std::string_view, const JavaArguments& arguments) {
        for (const JavaValue& argument : arguments) {
            const auto* object = std::get_if<JavaRef>(&argument);
            if (object && (*object)->TypeName().ends_with("$NativeAdsListener"))
                (*object)->Call("onAdsRevenue", {revenue});
        }
    });

    const std::string getters = "getAdPlatform getAdFormat getAdUnitId getValueMicros getCurrencyCode";
    struct Case {
        Bridge& through;
        bool listens;
        std::string read;
        std::string heard;
    };
    // The facade reads the five getters once, in this order, whether or not anyone listens; with a
    // listener the same single reading also supplies the event. The plain bridge with an empty
    // slot reads nothing, which tells the facade's own reading apart from the listener's.
    const Case cases[] = {{bridge, false, getters, ""},
                          {bridge, true, getters, "revenue:AdPlatform/AdFormat/AdUnitId/7/CurrencyCode"},
                          {Bridge::Instance(), false, "", ""}};
    for (const Binding& binding : Bindings()) {
        // Only rows whose listener can hear revenue hand over a proxy that matters here. The test
        // fills just the revenue slot, so no other event can get into the trace.
        if (binding.heard.find("revenue") == std::string::npos) continue;
        for (const Case& test : cases) {
            Listener listener;
            if (test.listens) listener.onAdsRevenue = trace.Listener().onAdsRevenue;
            binding.operation(test.through, listener);
            host.Step(2);
            EXPECT_EQ(revenue->read.Take(), test.read) << binding.javaCall;
            EXPECT_EQ(trace.Take(), test.heard) << binding.javaCall;
        }
    }
}

TEST_F(KoviAdsBridgeTest, JavaErrorsReachOnlyTheCallerOfADirectCall) {
    {
        // While this subscription lives, every SDK call throws. Init() calls directly, so its
        // caller gets the exception; HideAllAds() has returned before its call is made on the UI
        // thread, where the error can only be logged. The end of the block makes the SDK work
        // again.
        const Subscription broken = services.java.sdkCalled.Subscribe([](auto&&...) { throw JavaError("boom"); });
        EXPECT_THROW(KoviAdsBridge::Init({}), JavaError);
        bridge.HideAllAds();
        host.Step();
        EXPECT_THAT(host.log.Errors(), ElementsAre("boom"));
    }
    bridge.SetPurchased(true);
    EXPECT_TRUE(bridge.IsPurchased()) << "having the instance counts as initialised";
}

TEST_F(KoviAdsBridgeTest, AStandaloneShowStartsItsCountdownOnlyWithAnAd) {
    KoviAdsBridge::Init({.countDownShowCloseNativeFull = 1});
    // Nothing has been loaded, so the show fails and closes without an ad. The countdown belongs
    // to an ad on the screen and must not have been started.
    bridge.ShowLoadedNativeFullStandalone({}, trace.Listener());
    host.RunFor(1);
    EXPECT_EQ(trace.Take(), "failed hasAds:false closed");
    EXPECT_EQ(services.java.calls.Count("ui: startCountClose"), 0);

    bridge.ShowNativeFullStandalone({"a"}, 0, trace.Listener());
    host.Tap("TestAd/Close", 2);
    host.Step(2);
    EXPECT_EQ(trace.Take(), "loaded hasAds:true opened impression revenue:test/NativeFull/a/12000/USD closed");
    // The count covers the whole test. It was 0 after the show without an ad, so this one call
    // comes from the show that had one.
    EXPECT_EQ(services.java.calls.Count("ui: startCountClose"), 1);
}

TEST_F(KoviAdsBridgeTest, APreloadedAdPaysOnceToItsLoad) {
    ListenerTrace load;
    KoviAdsBridge::Init({});
    bridge.LoadNativeBanner({"a", "b"}, load.Listener(), "p");
    host.RunFor(1);
    bridge.ShowLoadedNativeBanner({.placementId = "p"}, trace.Listener());
    host.Step(3);
    // Both units load, and showing:1 is an index from 0, so it means "b", the unit that the
    // revenue names. The revenue goes to the listener of the load even though the show brought its
    // own; that one hears the showing, the opening and the impression, but no payment, so the same
    // money is not counted twice.
    EXPECT_EQ(load.Take(), "loaded loaded showing:1 revenue:test/NativeBanner/b/12000/USD");
    EXPECT_EQ(trace.Take(), "showing:1 opened impression");
    EXPECT_TRUE(host.Shows("Test ad"));

    bridge.ShowNativeBanner("c", {.placementId = "p"}, trace.Listener());
    bridge.HideNativeWithPlacementId("p");
    host.RunFor(1);
    EXPECT_FALSE(host.Shows("Test ad")) << "a hide also stops the show that is still loading";
}

TEST_F(KoviAdsBridgeTest, OnlyAReturnFromAPauseIsPassedOn) {
    KoviAdsBridge::Init({});
    bridge.InitAppOpen("a");
    host.Spawn([](Object& object) { object.Add<AppOpenLifecycleHandler>(); });
    // The first `false` follows no pause and the last repeats the state before it. Only the step
    // from true to false is a return, which gives one call for four events.
    for (const bool paused : {false, true, false, false}) host.Send(input::PauseChanged{paused});
    EXPECT_EQ(services.java.calls.Count("direct: onAppForeground"), 1);

    host.Tap("TestAd/Close");
    host.RunFor(3);
    EXPECT_FALSE(services.screen.Fullscreen()) << "the return from under the ad brings no other";
}

}  // namespace
}  // namespace gabblo
