/*
 * Demonstrates loading native ads by tiers and loading again after each show. The preload methods
 * read the ids from their JSON text, keep them and start the loads, whose listeners set the ready
 * flags on the main thread. The show methods spend a flag to show a loaded ad, or load and show
 * directly, and preload again once the ad closes or fails. For the full-screen format with several
 * ids the sample picks the tier itself; for the other formats it hands the whole list to the SDK.
 */
#include "ads/samples/KoviNativeTierSample.h"

#include "ads/networks/OnMainThread.h"
#include "base/JsonRecord.h"
#include "base/Log.h"
#include "base/Text.h"

namespace gabblo {
namespace {

using Samples::Sdk;

constexpr std::size_t maxTiers = 3;
constexpr char iconPlacement[] = "sample_native_icon";

void HandleRevenue(const AdsRevenueInfo& paid) {
    Log::Info("[KoviTier] revenue platform={} format={} unit={} valueMicros={} currency={}", paid.AdPlatform,
              paid.AdFormat, paid.AdUnitId, paid.ValueMicros, paid.CurrencyCode);
}

// A preloaded ad reports its revenue to its load, so only a show that also loads asks for it.
NativeAdsListener WithRevenue(NativeAdsListener listener = {}) {
    listener.onAdsRevenue = HandleRevenue;
    return listener;
}

// Blank text, unreadable text and a missing list all come back as no ids, which makes the callers
// skip the load. Only unreadable text is logged.
std::vector<std::string> ListedIds(const std::string& json) {
    if (Text::IsBlank(json)) return {};
    try {
        const std::optional<JsonRecord> list = JsonRecord::Parse(json, "ids").Find("ads_ids");
        if (list) return list->AsList<std::string>();
    } catch (const DataError& error) {
        Log::Error("[KoviTier] JSON ID sai định dạng: {}", error.what());
    }
    return {};
}

}  // namespace

SampleButtons KoviNativeTierSample::Buttons() {
    return {
        {"Prepare",
         {{"PreloadAll", "Preload tất cả", [this] { PreloadAll(); }},
          {"HideNativeBanner", "Hide Native Banner", [this] { HideNativeBanner(); }},
          {"HideNativeIcon", "Hide Native Icon", [this] { HideNativeIcon(); }}}},
        {"Show",
         {{"ShowNativeBanner", "Show Native Banner", [this] { ShowNativeBanner(); }},
          {"ShowLoadedNativeIcon", "Show Native Icon", [this] { ShowLoadedNativeIcon(); }}}},
        {"Closable",
         {{"ShowCollapse1", "Show Collapse 1", [this] { ShowCollapse1(); }},
          {"ShowCollapse2", "Show Collapse 2", [this] { ShowCollapse2(); }},
          {"ShowNativeFullStyle", "Show Native Full Width Style", [this] { ShowNativeFullStyle(); }}}},
    };
}

std::vector<std::string> KoviNativeTierSample::ParseTierIds(const std::string& json) {
    std::vector<std::string> ids;
    for (const std::string& entry : ListedIds(json)) {
        // Trimming comes before the comparison, so ids that differ only in outer spaces count as
        // one. Empty and repeated entries use up no tier: "a", " a", "", "b", "c", "d" gives a, b,
        // c as tiers 0, 1 and 2.
        const std::string id = Text::Trim(entry);
        if (!id.empty() && ids.size() < maxTiers && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

void KoviNativeTierSample::OnStart() {
    // The SDK is set up before the first loads are asked for.
    Samples::InitSdk("{}", countDownShowCloseSeconds, isDebug);
    PreloadAll();
}

void KoviNativeTierSample::PreloadAll() {
    PreloadNativeFullTiers();
    PreloadNativeBanner();
    PreloadCollapse1();
    PreloadCollapse2();
    PreloadNativeIcon();
}

// Reads the JSON anew on each call, so changed ids take effect with the next preload. A single id
// uses the SDK's plain preload; several ids are loaded separately, each with its own flag.
void KoviNativeTierSample::PreloadNativeFullTiers() {
    nativeFullTierIds = ParseTierIds(nativeFullIdsJson);
    const std::size_t tiers = nativeFullTierIds.size();
    if (tiers == 0) return Log::Warning("[KoviTier] nativeFullIdsJson không có ID hợp lệ.");
    // The flags are reset only when the number of tiers changes. Otherwise a tier that is still
    // loaded keeps its flag while the others load again, until its own new load reports.
    if (nativeFullTierReady.size() != tiers) nativeFullTierReady.assign(tiers, false);

    const auto track = [this](std::size_t tier) {
        return TrackLoad([this, tier](bool ready) {
            // A report can arrive after the list has become shorter. With two tiers left, a late
            // report for tier 2 is dropped instead of being written past the end.
            if (tier < nativeFullTierReady.size()) nativeFullTierReady[tier] = ready;
        });
    };
    if (tiers == 1) return Sdk().PreloadNativeFull(nativeFullTierIds[0], track(0));
    // Each tier loads into its own placement, so a show can later name exactly the tier it wants.
    for (std::size_t tier = 0; tier < tiers; ++tier)
        Sdk().LoadNativeFull({nativeFullTierIds[tier]}, track(tier), NativeFullPlacementOf(tier));
}

void KoviNativeTierSample::PreloadNativeBanner() {
    banner.ids = ParseTierIds(nativeBannerIdsJson);
    // The ids are kept even when the list is empty, which then makes ShowNativeBanner do nothing.
    // All the ids go to one placement, which needs only one ready flag.
    if (!banner.ids.empty()) Sdk().LoadNativeBanner(banner.ids, TrackLoad(banner), banner.placementId);
}

void KoviNativeTierSample::PreloadCollapse1() {
    const std::vector<std::string>& ids = collapse1.ids = ParseTierIds(collapse1IdsJson);
    if (!ids.empty()) Sdk().LoadNativeCollapseStyle1(ids, TrackLoad(collapse1), collapse1.placementId);
}

void KoviNativeTierSample::PreloadCollapse2() {
    const std::vector<std::string>& ids = collapse2.ids = ParseTierIds(collapse2IdsJson);
    // Style 2 takes two lists of ids, and the sample gives it the same one for both.
    if (!ids.empty()) Sdk().LoadNativeCollapseStyle2(ids, ids, TrackLoad(collapse2), collapse2.placementId);
}

void KoviNativeTierSample::PreloadNativeIcon() {
    const std::vector<std::string> ids = ParseTierIds(nativeIconIdsJson);
    // The icon keeps neither ids nor a ready flag, so ShowLoadedNativeIcon asks the SDK without
    // knowing whether a load has succeeded.
    if (!ids.empty()) Sdk().LoadNativeIcon(ids, {iconPlacement, canRefresh, ResolveReloadMs()}, WithRevenue());
}

void KoviNativeTierSample::ShowNativeFullStyle() {
    // The ids are filled in by the preload, so nothing is shown before the first one has run.
    if (nativeFullTierIds.empty()) return;
    const NativeAdsListener listener = ThenPreload(&KoviNativeTierSample::PreloadNativeFullTiers);
    // With one id the unit is passed to the SDK directly and the ready flag is not consulted. With
    // more, only a tier that has reported its load is shown.
    if (nativeFullTierIds.size() == 1) {
        const NativeFullUnits units = Samples::FullUnits(nativeFullTierIds[0], nativeFullStyle);
        Sdk().ShowNativeFullStandalone(units, nativeFullStyle, WithRevenue(listener));
    } else if (const std::optional<std::size_t> tier = TakeHighestReadyNativeFullTier()) {
        Log::Info("[KoviTier] Show Native Full tier={} style={}", *tier, nativeFullStyle);
        Sdk().ShowLoadedNativeFullStandalone({nativeFullStyle, NativeFullPlacementOf(*tier)}, listener);
    } else {
        Log::Info("[KoviTier] Không tier nào sẵn sàng, bỏ lượt show và preload lại.");
        // This turn is skipped, and the new loads serve a later one.
        PreloadNativeFullTiers();
    }
}

void KoviNativeTierSample::ShowNativeBanner() {
    if (banner.ids.empty()) return;
    const NativeBannerPlacement at{
        .height = 90, .placementId = banner.placementId, .isReload = canRefresh, .timeToReload = ResolveReloadMs()};
    const NativeAdsListener listener = ThenPreload(&KoviNativeTierSample::PreloadNativeBanner);
    // The flag is spent as the loaded ad is shown, so a second press before the next load reports
    // takes the direct path. That path uses only the first id, without the other tiers.
    if (std::exchange(banner.ready, false)) return Sdk().ShowLoadedNativeBanner(at, listener);
    Sdk().ShowNativeBanner(banner.ids[0], at, WithRevenue(listener));
}

void KoviNativeTierSample::ShowCollapse1() {
    if (collapse1.ids.empty()) return;
    const NativeCollapsePlacement at = CollapsePlacementOf(collapse1);
    const NativeAdsListener listener = ThenPreload(&KoviNativeTierSample::PreloadCollapse1);
    if (std::exchange(collapse1.ready, false)) return Sdk().ShowLoadedNativeCollapseStyle1(at, listener);
    Sdk().ShowNativeCollapseStyle1(collapse1.ids[0], at, WithRevenue(listener));
}

void KoviNativeTierSample::ShowCollapse2() {
    if (collapse2.ids.empty()) return;
    const NativeCollapsePlacement at = CollapsePlacementOf(collapse2);
    const NativeAdsListener listener = ThenPreload(&KoviNativeTierSample::PreloadCollapse2);
    if (std::exchange(collapse2.ready, false)) return Sdk().ShowLoadedNativeCollapseStyle2(at, listener);
    Sdk().ShowNativeCollapseStyle2(collapse2.ids[0], collapse2.ids[0], at, WithRevenue(listener));
}

void KoviNativeTierSample::ShowLoadedNativeIcon() {
    Sdk().ShowLoadedNativeIcon({.sizeDp = 120, .placementId = iconPlacement, .timeToReload = 0}, WithRevenue());
}

void KoviNativeTierSample::HideNativeBanner() {
    Sdk().HideNativeWithPlacementId(banner.placementId);
}

void KoviNativeTierSample::HideNativeIcon() {
    Sdk().HideNativeIcon(iconPlacement);
}

std::optional<std::size_t> KoviNativeTierSample::TakeHighestReadyNativeFullTier() {
    // Testing before decrementing lets an unsigned index reach zero without wrapping: three flags
    // are visited as 2, 1, 0. Flags of true, false, true give tier 2 on the first call, tier 0 on
    // the next and then nothing.
    for (std::size_t tier = nativeFullTierReady.size(); tier-- > 0;) {
        if (!nativeFullTierReady[tier]) continue;
        nativeFullTierReady[tier] = false;
        return tier;
    }
    return std::nullopt;
}

std::string KoviNativeTierSample::NativeFullPlacementOf(std::size_t tier) const {
    // The tier must be an index into the current ids. The id is part of the name, so loading and
    // showing agree only while the list is unchanged: tier 1 with id x gives
    // sample_native_full_tier_1_x.
    return fmt::format("sample_native_full_tier_{}_{}", tier, nativeFullTierIds[tier]);
}

NativeCollapsePlacement KoviNativeTierSample::CollapsePlacementOf(const Format& format) const {
    return {.height = 300,
            .delayShowCloseMs = delayShowCloseMs,
            .placementId = format.placementId,
            .isReload = canRefresh,
            .timeToReload = ResolveReloadMs()};
}

NativeAdsListener KoviNativeTierSample::TrackLoad(std::function<void(bool ready)> setReady) {
    return WithRevenue({.onAdLoaded = OnMainThread(*this, [setReady] { setReady(true); }),
                        .onAdFailedToLoad = OnMainThread(*this, [setReady] { setReady(false); })});
}

NativeAdsListener KoviNativeTierSample::TrackLoad(Format& format) {
    // The format is captured by reference and written when the load reports, so it must be a
    // member such as banner or collapse1, not a temporary.
    NativeAdsListener listener = TrackLoad([&format](bool ready) { format.ready = ready; });
    listener.onAdShowing = [name = format.name](int tier) { Log::Info("[KoviTier] {} tier thắng: {}", name, tier); };
    return listener;
}

NativeAdsListener KoviNativeTierSample::ThenPreload(Preload preload) {
    // Binds the chosen preload method to this object and brings it to the main thread, because it
    // changes the ids and flags.
    const Action again = OnMainThread(*this, std::bind_front(preload, this));
    // Belongs to shows only. The preloads use TrackLoad, where a failure just clears the flag, so
    // a failing load does not restart itself endlessly.
    return {.onAdClosed = again, .onAdFailedToLoad = again};
}

}  // namespace gabblo
