/*
 * Builds the button table for trying out ads by hand, where a button's callback looks up what it
 * needs when it is pressed. The ad manager's buttons go through the shared `AdsManager`, whereas
 * the collapsible one calls the SDK bridge directly with the placement held in this component.
 * What the SDK reports back for that ad goes to the log and nowhere else.
 */
#include "ads/samples/TestAdsController.h"

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "core/config/AdmobKeyProvider.h"
#include "engine/scene/Scenes.h"
#include "store/PopupRemoveAds.h"

namespace gabblo {
namespace {

NativeAdsListener LoggingListener() {
    // Keeping the bare pointer is enough because the callers below pass string literals, which
    // live as long as the program.
    const auto say = [](const char* what) { return [what] { Log::Info("[TestAds] NativeCollapse {}.", what); }; };
    const auto sayRevenue = [](const AdsRevenueInfo& paid) {
        Log::Info("[TestAds] NativeCollapse revenue: unit={} value={} currency={}", paid.AdUnitId, paid.ValueMicros,
                  paid.CurrencyCode);
    };
    return {.onAdClosed = say("closed"),
            .onAdLoaded = say("loaded"),
            .onAdFailedToLoad = [] { Log::Error("[TestAds] NativeCollapse failed to load."); },
            .onAdClicked = say("clicked"),
            .onAdImpression = say("impression"),
            .onAdOpened = say("opened"),
            .onAdsRevenue = sayRevenue};
}

}  // namespace

// The collapsible button's callback captures `this`, so it must not run once the component is
// gone.
SampleButtons TestAdsController::Buttons() {
    return {
        {"Ad manager",
         {{"buttonBanner", "Banner", [] { AdsManager::Instance()->ShowBanner(); }},
          {"buttonInter", "Interstitial", [] { AdsManager::Instance()->ShowInter(); }},
          {"buttonReward", "Rewarded", [] { AdsManager::Instance()->ShowReward([] { Log::Error("Reward_ads"); }); }}}},
        {"Store", {{"buttonRemoveAd", "Remove ads", [] { PopupRemoveAds::Show(); }}}},
        {"Native SDK",
         {{"buttonShowNative", "Collapsible", [this] { ShowNativeCollapse(); }},
          {"buttonNativeDemo", "Native panel", [] { Scenes::Load(nativeDemoScene); }}}},
    };
}

// Always with the test id: pressing a test button must not count against a live ad unit.
void TestAdsController::ShowNativeCollapse() const {
    // Read at the press, so a placement changed between two presses applies to the next one.
    const NativeCollapsePlacement& at = nativeCollapse;
    Log::Info("[TestAds] ShowNativeCollapseStyle1: pos={} x={} y={} w={} h={} delay={} id={}", at.position, at.x, at.y,
              at.width, at.height, at.delayShowCloseMs, AdmobTestKeys::nativeID);
    Samples::Sdk().ShowNativeCollapseStyle1(AdmobTestKeys::nativeID, at, LoggingListener());
}

}  // namespace gabblo
