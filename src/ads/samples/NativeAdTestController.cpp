/*
 * Builds the button groups of a native-ad test panel and carries out what each button does.
 * Buttons that show an ad through the SDK resolve an ad unit id and pass it along with the call.
 * The manager's show and preload calls take no id, so their buttons first write the id into
 * RemoteConfig and only then call the manager. Button handlers and ad callbacks both leave their
 * text in pendingStatus, and OnUpdate moves the newest text to the label. Settings changed by a
 * button take effect at the next show or load.
 */
#include "ads/samples/NativeAdTestController.h"

#include "ads/AdsManager.h"
#include "ads/native/KoviConfigs.h"
#include "base/BoolText.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/config/AdmobKeyProvider.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

using KoviNativeEnumExtensions::ToBridgeValue;
using Samples::Sdk;
using ViewCfg = NativeAdTestController::ViewCfg;

// Indexed by the numeric value of KoviNativeLayout in ShowEmbedded, so the order must follow that
// enum, and a new layout needs an entry here before it is used.
constexpr std::string_view layoutNames[] = {"Large", "Medium", "NoMediaView", "Full", "FullOverlay"};
constexpr char iconTag[] = "Manager icon";

AdsManager& Ads() {
    return *AdsManager::Instance();
}

// The log line is written first because the text is moved into the status afterwards. The log
// keeps each report, while the status holds just the last one.
void Report(const PendingStatus& status, std::string text) {
    Log::Info("[NativeAdTest] {}", text);
    status.Set(std::move(text));
}

// Blank text, including text of spaces alone, gives the fallback exactly as passed; other text
// loses its outer spaces. So "  abc " gives "abc", and "   " gives the fallback.
std::string TrimmedOr(const std::string& text, std::string fallback) {
    return Text::IsBlank(text) ? std::move(fallback) : Text::Trim(text);
}

// Copies the shared view settings into whichever placement type the SDK call needs. The type must
// have the six fields named here, in this order, since designated initialisers have to follow the
// order of declaration.
template <class Placement>
Placement Placed(const ViewCfg& view) {
    Placement at{.position = ToBridgeValue(view.position),
                 .x = view.x,
                 .y = view.y,
                 .width = view.width,
                 .height = view.height,
                 .placementId = view.placementId};
    // Checked at compile time: a placement type without isReload skips this block, so one template
    // serves both kinds and the reload settings of the view have no effect on such a type.
    if constexpr (requires { at.isReload; }) {
        at.isReload = view.isReload;
        at.timeToReload = ResolveKoviReloadInterval(view.timeToReloadMs);
    }
    return at;
}

NativeCollapsePlacement Collapsible(const ViewCfg& view, std::int64_t delayShowCloseMs) {
    auto at = Placed<NativeCollapsePlacement>(view);
    at.delayShowCloseMs = delayShowCloseMs;
    return at;
}

// Both switches and the id list are set before the manager is called, as its calls carry no id.
// The list is replaced, not extended: id "a" leaves a JSON object whose ads_ids array holds "a"
// alone.
void SetUpRoute(RemoteSetting<std::string>& ids, const std::string& adUnitId) {
    RemoteConfig::enable_kovi_ads_sdk = true;
    RemoteConfig::use_remote_native_ads_ids = true;
    ids = Samples::IdListJson(adUnitId);
}

}  // namespace

// Hiding comes first, so that it ends up where no ad covers it.
SampleButtons NativeAdTestController::Buttons() {
    return {HideButtons(), SettingButtons(), EmbeddedButtons(), OverlayButtons(), ManagerButtons()};
}

SampleButtonGroup NativeAdTestController::HideButtons() {
    // Wraps an SDK call so that its status is set before the call runs; a report that the call
    // itself triggers then replaces the status and is not overwritten by it. The inner lambda
    // copies status and operation, because the parameters are gone by the time the button is
    // pressed.
    const auto call = [this](const char* status, Action operation) {
        return [=, this] {
            SetStatus(status);
            operation();
        };
    };
    const auto query = [this] { SetStatus(fmt::format("IsPurchased = {}", BoolText(Sdk().IsPurchased()))); };
    return {"Hide",
            {{"buttonHideAllAds", "All ads", call("HideAllAds()", [] { Sdk().HideAllAds(); })},
             {"buttonHideNative", "Native", call("HideNativeAd()", [] { Sdk().HideNativeAd(); })},
             {"buttonHideNativePlacement", "Placement", [this] { HidePlacement(); }},
             {"buttonStartCountClose", "Count close", call("StartCountClose()", [] { Sdk().StartCountClose(); })},
             {"buttonSetPurchasedOn", "Bought", [this] { SetPurchased(true); }},
             {"buttonSetPurchasedOff", "Not bought", [this] { SetPurchased(false); }},
             {"buttonQueryPurchased", "Bought?", query}}};
}

SampleButtonGroup NativeAdTestController::SettingButtons() {
    return {"Settings",
            {{"buttonNativeVideoTests", "Video ids", [this] { SelectVideoIds(); }},
             {"buttonNativeGameIds", "Game ids", [this] { SelectGameIds(); }},
             {"buttonNextFullStyle", "Full style", [this] { NextFullStyle(); }},
             {"buttonNextBannerSize", "Banner size", [this] { NextBannerSize(); }},
             {"buttonIconRefresh", "Icon refresh", [this] { ToggleIconRefresh(); }}}};
}

SampleButtonGroup NativeAdTestController::EmbeddedButtons() {
    using enum KoviNativeLayout;
    // Packs the custom settings into an EmbeddedCfg at each press, so the layout, id and view are
    // read as they are then, and ShowEmbedded serves this button too.
    const auto showCustom = [this] {
        ShowEmbedded("NativeCustom", {nativeCustom.adUnitId, nativeCustom.view}, nativeCustom.layoutName);
    };
    return {"Embedded",
            {{"buttonLoadNative", "Preload", [this] { LoadNative(); }},
             {"buttonNativeLarge", "Large", [this] { ShowEmbedded("Native", nativeLarge, Large); }},
             {"buttonNativeMedium", "Medium", [this] { ShowEmbedded("Native", nativeMedium, Medium); }},
             {"buttonNativeNoMedia", "No media", [this] { ShowEmbedded("Native", nativeNoMedia, NoMediaView); }},
             {"buttonNativeCustomLayout", "Custom", showCustom},
             {"buttonNativeBanner", "Banner", [this] { ShowBanner(); }}}};
}

SampleButtonGroup NativeAdTestController::OverlayButtons() {
    return {"Closable",
            {{"buttonCollapse1", "Collapse 1", [this] { ShowCollapse1(); }},
             {"buttonCollapse2", "Collapse 2", [this] { ShowCollapse2(); }},
             {"buttonNativeFull", "Full screen", [this] { ShowFull(); }},
             {"buttonNativeFullWidthStyle", "Styled full", [this] { ShowFullWithStyle(); }}}};
}

SampleButtonGroup NativeAdTestController::ManagerButtons() {
    return {"Manager",
            {{"buttonLoadNativeIcon", "Load icon", [this] { PreloadManagerIcon(); }},
             {"buttonShowLoadedNativeIcon", "Loaded icon", [this] { ShowLoadedManagerIcon(); }},
             {"buttonShowNativeIcon", "Show icon", [this] { ShowManagerIcon(); }},
             {"buttonHideNativeIcon", "Hide icon", [] { Ads().HideKoviNativeIcon(); }},
             {"buttonManagerNativeBanner", "Banner", [this] { ShowManagerBanner(); }},
             {"buttonManagerNativeFull", "Full screen", [this] { ShowManagerFull(); }},
             {"buttonSlots", "Slots", [this] { ShowSlots(); }}}};
}

void NativeAdTestController::OnUpdate() {
    // Without a label the text is not taken, so it stays pending. With one, Take empties the
    // status and the label is written only when something new has arrived; of several reports
    // between two frames, the last is shown.
    if (!statusText) return;
    if (const std::optional<std::string> text = pendingStatus.Take()) statusText->text = "Status: " + *text;
}

void NativeAdTestController::LoadNative() const {
    const std::string id = ResolveId(loadNative.adUnitId);
    SetStatus("LoadNative id=" + id);
    NativeAdsListener listener = Reporter("LoadNative");
    // A load does not put an ad on screen, so the listener goes without the opened and closed
    // callbacks and keeps the others.
    listener.onAdClosed = listener.onAdOpened = nullptr;
    Sdk().LoadNative(id, listener);
}

// The tag joins kind and layout, so the status and the callbacks tell the buttons apart: the
// medium button reports as Native[Medium], the custom one with its default layout as
// NativeCustom[Large].
void NativeAdTestController::ShowEmbedded(std::string_view kind, const EmbeddedCfg& settings,
                                          KoviNativeLayout layout) const {
    const std::string tag = fmt::format("{}[{}]", kind, layoutNames[static_cast<int>(layout)]);
    const std::string id = ResolveId(settings.adUnitId);
    auto at = Placed<NativeAdPlacement>(settings.view);
    at.layoutName = ToBridgeValue(layout);
    Announce(tag, id, settings.view);
    Sdk().ShowNativeAd(id, at, Reporter(tag));
}

void NativeAdTestController::ShowBanner() const {
    const std::string id = ResolveId(nativeBanner.adUnitId);
    auto at = Placed<NativeBannerPlacement>(nativeBanner.view);
    // The height comes from the banner size, with the height of the view passed in as the second
    // input; the placement must be final before it goes to the SDK.
    at.height = Samples::BannerHeight(nativeBannerSize, at.height);
    // The size is registered under the same placement id that the show call uses, and before that
    // call, since the placement itself carries no size.
    Sdk().ConfigureNativeBanner({.placementId = at.placementId, .size = nativeBannerSize});
    Announce("NativeBanner", id, nativeBanner.view);
    Sdk().ShowNativeBanner(id, at, Reporter("NativeBanner"));
}

void NativeAdTestController::ShowCollapse1() const {
    const std::string id = ResolveId(collapse1.adUnitId);
    const NativeCollapsePlacement at = Collapsible(collapse1.view, collapse1.delayShowCloseMs);
    SetStatus(fmt::format("Collapse1 id={} pos={} h={} delay={}", id, at.position, at.height, at.delayShowCloseMs));
    Sdk().ShowNativeCollapseStyle1(id, at, Reporter("Collapse1"));
}

void NativeAdTestController::ShowCollapse2() const {
    const std::string first = ResolveId(collapse2.firstAdUnitId);
    // The fallback is the first id after it was resolved, so a blank second id shows the same unit
    // twice instead of going through the test or game id again.
    const std::string second = TrimmedOr(collapse2.secondAdUnitId, first);
    const NativeCollapsePlacement at = Collapsible(collapse2.view, collapse2.delayShowCloseMs);
    SetStatus(fmt::format("Collapse2 id1={} id2={} pos={} delay={}", first, second, at.position, at.delayShowCloseMs));
    Sdk().ShowNativeCollapseStyle2(first, second, at, Reporter("Collapse2"));
}

void NativeAdTestController::ShowFull() const {
    const std::string id = ResolveId(nativeFull.adUnitId);
    SetStatus("NativeFull id=" + id);
    // Always style 0 with a single unit; the second unit is left at its default. ShowFullWithStyle
    // is the way to the other styles.
    Sdk().ShowNativeFullStandalone({.nativeAdUnitId = id}, 0, Reporter("NativeFull"));
}

// Samples::FullUnits picks the second unit from the style, and a configured second id then takes
// its place. With the second id blank, style 4 leaves the second unit empty, while style 2 uses
// the first id for both.
void NativeAdTestController::ShowFullWithStyle() const {
    NativeFullUnits units = Samples::FullUnits(ResolveId(fullWidthStyle.firstAdUnitId), fullWidthStyle.style);
    units.secondNativeAdUnitId = TrimmedOr(fullWidthStyle.secondAdUnitId, units.secondNativeAdUnitId);
    // The style can be set from outside to any number, so it is brought into the range from 0 to
    // fullStyleCount - 1 before the SDK and the tag get it; -3 becomes 0.
    const int style = std::clamp(fullWidthStyle.style, 0, Samples::fullStyleCount - 1);
    const std::string tag = fmt::format("NativeFullStyle[{}]", style);
    SetStatus(fmt::format("{} id1={} id2={}", tag, units.nativeAdUnitId, units.secondNativeAdUnitId));
    Sdk().ShowNativeFullStandalone(units, style, Reporter(tag));
}

void NativeAdTestController::HidePlacement() const {
    // A blank id stands for DefaultPlacementId. Only an ad shown with the same placement id is
    // meant, so the value has to match the view's placementId.
    const std::string placementId = TrimmedOr(placementIdToHide, DefaultPlacementId);
    SetStatus(fmt::format("HideNativeWithPlacementId({})", placementId));
    Sdk().HideNativeWithPlacementId(placementId);
}

// The state is read back from the SDK after it is set, so the status shows both the value that was
// asked for and the one that the SDK now reports.
void NativeAdTestController::SetPurchased(bool purchased) const {
    Sdk().SetPurchased(purchased);
    SetStatus(fmt::format("SetPurchased({}) -> IsPurchased={}", BoolText(purchased), BoolText(Sdk().IsPurchased())));
}

// The icon has a switch of its own besides the two that SetUpRoute turns on. Each icon button
// calls this first, so a changed id reaches the manager at the next press.
void NativeAdTestController::SetUpIconRoute() const {
    SetUpRoute(RemoteConfig::ads_native_icon_ids, ResolveId(nativeIconAdUnitId));
    RemoteConfig::enable_kovi_native_icon = true;
}

// Takes only the loaded and failed callbacks from the reporter; clicks, impressions and revenue of
// a manager icon do not reach the status through this request.
NativeIconRequest NativeAdTestController::IconRequest() const {
    const NativeAdsListener reporter = Reporter(iconTag);
    return {.sizeDp = nativeIconSizeDp,
            .position = nativeIconPosition,
            .isReload = nativeIconRefresh,
            .onAdLoaded = reporter.onAdLoaded,
            .onAdFailedToLoad = reporter.onAdFailedToLoad};
}

// The preload request has no size or position here; those go along with the later show. The
// refresh setting and callbacks come from IconRequest, so they agree with what a show would send.
void NativeAdTestController::PreloadManagerIcon() const {
    SetUpIconRoute();
    const NativeIconRequest icon = IconRequest();
    const bool dispatched = Ads().PreloadKoviNativeIconAds(
        {.isReload = icon.isReload, .onAdLoaded = icon.onAdLoaded, .onAdFailedToLoad = icon.onAdFailedToLoad});
    // This is written after the manager returns, so a callback that ran during the call is
    // replaced in the label but still stands in the log. The same holds for the other manager
    // buttons that report a dispatch.
    SetStatus(fmt::format("Manager icon preload dispatched={}", BoolText(dispatched)));
}

void NativeAdTestController::ShowManagerIcon() const {
    SetUpIconRoute();
    SetStatus(fmt::format("Manager icon show dispatched={}", BoolText(Ads().ShowKoviNativeIcon(IconRequest()))));
}

void NativeAdTestController::ShowLoadedManagerIcon() const {
    SetUpIconRoute();
    const bool dispatched = Ads().ShowLoadedKoviNativeIcon(IconRequest());
    SetStatus(fmt::format("Manager icon show-loaded dispatched={}", BoolText(dispatched)));
}

void NativeAdTestController::ShowManagerBanner() const {
    SetUpRoute(RemoteConfig::ads_native_banner_ids, ResolveId(nativeBanner.adUnitId));
    const bool dispatched = Ads().ShowKoviNativeBanner({.size = nativeBannerSize, .width = 0, .height = 0});
    SetStatus(fmt::format("Manager banner dispatched={}", BoolText(dispatched)));
}

// The route gets the first id only, in a list of one; the second id of fullWidthStyle plays no
// part. Of the reporter just the closed callback is passed on, so the label tells when the ad is
// gone.
void NativeAdTestController::ShowManagerFull() const {
    SetUpRoute(RemoteConfig::ads_native_full_ids, ResolveId(fullWidthStyle.firstAdUnitId));
    const Action closed = Reporter("Manager standalone full").onAdClosed;
    const bool dispatched = Ads().ShowKoviNativeFullStandalone(fullWidthStyle.style, closed);
    SetStatus(fmt::format("Manager standalone full dispatched={}", BoolText(dispatched)));
}

void NativeAdTestController::ShowSlots() const {
    // The route has to be ready before the page is activated, because its slots fill by themselves
    // as soon as it shows.
    SetUpIconRoute();
    slotsPage->SetActive(true);
}

// Puts one test id into four settings by a chained assignment. The second full-screen id is
// cleared, so that ShowFullWithStyle derives it from the style again and no earlier id is mixed
// in.
void NativeAdTestController::SelectVideoIds() {
    nativeFull.adUnitId = fullWidthStyle.firstAdUnitId = nativeBanner.adUnitId = nativeIconAdUnitId =
        AdmobTestKeys::nativeFullID;
    fullWidthStyle.secondAdUnitId.clear();
    nativeIconSizeDp = 160;
    SetStatus("Native video test IDs selected for full/banner/icon.");
}

void NativeAdTestController::SelectGameIds() {
    // All three flags go off together, so this panel, the manager and the key provider agree. No
    // button here turns them on again; SelectVideoIds changes ids, not these flags.
    useTestIds = Ads().isTest = AdmobKeyProvider::UseTestAds = false;
    // An empty setting makes ResolveId fall back to the game's id, now that useTestIds is off. The
    // collapse and embedded ad ids are not cleared, apart from the banner's.
    for (std::string* id : {&nativeFull.adUnitId, &fullWidthStyle.firstAdUnitId, &fullWidthStyle.secondAdUnitId,
                            &nativeBanner.adUnitId, &nativeIconAdUnitId})
        id->clear();
    SetStatus("Game native IDs selected for full/banner/icon; missing IDs stay disabled.");
}

void NativeAdTestController::NextFullStyle() {
    fullWidthStyle.style = Samples::NextFullStyle(fullWidthStyle.style);
    SetStatus(fmt::format("NativeFull style={}", fullWidthStyle.style));
}

void NativeAdTestController::NextBannerSize() {
    nativeBannerSize = Samples::NextBannerSize(nativeBannerSize);
    SetStatus(fmt::format("Native banner size={}", Samples::NameOf(nativeBannerSize)));
}

void NativeAdTestController::ToggleIconRefresh() {
    nativeIconRefresh = !nativeIconRefresh;
    SetStatus(fmt::format("Native icon refresh={}", BoolText(nativeIconRefresh)));
}

// A configured id wins over both fallbacks. A blank one is looked up at each call, so a change of
// useTestIds counts from the next press on.
std::string NativeAdTestController::ResolveId(const std::string& configured) const {
    return TrimmedOr(configured, useTestIds ? AdmobTestKeys::nativeID : GameConfiguration::Current().Admob.NativeId);
}

void NativeAdTestController::SetStatus(std::string text) const {
    Report(pendingStatus, std::move(text));
}

void NativeAdTestController::Announce(const std::string& tag, const std::string& id, const ViewCfg& view) const {
    SetStatus(fmt::format("{} id={} pos={} x={} y={} w={} h={}", tag, id, ToBridgeValue(view.position), view.x, view.y,
                          view.width, view.height));
}

// Makes a listener whose callbacks each report one line under the given tag, such as "Collapse1 ->
// loaded".
NativeAdsListener NativeAdTestController::Reporter(const std::string& tag) const {
    // Captures a copy of the pending status and the tag, not this, so a callback that comes late
    // does not reach into the controller.
    const auto report = [status = pendingStatus, tag](const std::string& what) { Report(status, tag + " -> " + what); };
    // Needs a lambda of its own because it formats its argument, whereas the bound reports below
    // take none. The value is in micros, millionths of the currency unit: 2500 micros in USD are
    // 0.0025 dollars.
    const auto reportRevenue = [report](const AdsRevenueInfo& paid) {
        report(fmt::format("revenue unit={} micros={} {}", paid.AdUnitId, paid.ValueMicros, paid.CurrencyCode));
    };
    return {.onAdClosed = std::bind_front(report, "closed"),
            .onAdLoaded = std::bind_front(report, "loaded"),
            .onAdFailedToLoad = std::bind_front(report, "failed"),
            .onAdClicked = std::bind_front(report, "clicked"),
            .onAdImpression = std::bind_front(report, "impression"),
            .onAdOpened = std::bind_front(report, "opened"),
            .onAdsRevenue = reportRevenue};
}

}  // namespace gabblo
