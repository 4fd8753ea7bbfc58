/*
 * Creates the banner view, loads it and replaces it after a failed load. The load cycle is given
 * ReloadIfFailed as its callback, which drops the failed view and builds another, reading the ad
 * unit id and the width afresh. Both outcomes are also raised as the owner's events.
 */
#include "ads/networks/admob/AdmobBanner.h"

#include "ads/AdsPolicy.h"
#include "core/config/AdmobKeyProvider.h"
#include "sdk/Services.h"

namespace gabblo {

AdmobBanner::AdmobBanner(Component& owner, Event<>& loadSucceeded, Event<>& loadFailed)
    : owner(owner),
      loadSucceeded(loadSucceeded),
      loadFailed(loadFailed),
      cycle(owner, Backoff{5, 5}, [this] { ReloadIfFailed(); }) {}

void AdmobBanner::LoadBanner() {
    if (!AdsPolicy::BlockPaidAds() && !bannerView) CreateBannerView();
}

void AdmobBanner::CreateBannerView() {
    AdmobSdk& sdk = Services::Get().admob;
    const AdSize size{sdk.SafeAreaWidth(), 50};
    bannerView.emplace(owner, sdk.CreateBannerView(AdmobKeyProvider::BannerID(), size, AdAnchor::Bottom),
                       AdType::Banner);
    // Both listeners are attached before Load, so that neither result can be missed.
    bannerView->On(&AdmobBannerView::loaded, [this] { HandleLoaded(); });
    bannerView->On(&AdmobBannerView::loadFailed, [this](const std::string&) { HandleLoadFailed(); });
    cycle.Begin();
    bannerView->Get().Load({{"min_w", "300"},
                            {"min_h", "50"},
                            {"max_w", std::to_string(size.width)},
                            {"max_h", std::to_string(size.height)}});
}

void AdmobBanner::DestroyBannerView() {
    cycle.Cancel();
    bannerLoaded = false;
    bannerView.reset();
}

void AdmobBanner::ReloadIfFailed() {
    if (!bannerView || bannerLoaded || cycle.IsLoading()) return;
    // LoadBanner leaves an existing view alone, so the failed one has to go first.
    DestroyBannerView();
    LoadBanner();
}

void AdmobBanner::HandleLoaded() {
    // Ads may have become blocked during the load, and this view shows itself once loaded, so it
    // is destroyed.
    if (AdsPolicy::BlockPaidAds()) return DestroyBannerView();
    cycle.Succeed();
    bannerLoaded = true;
    loadSucceeded.Raise();
}

void AdmobBanner::HandleLoadFailed() {
    if (AdsPolicy::BlockPaidAds()) return DestroyBannerView();

    // The SDK refreshes a loaded banner by itself, and that may fail too.
    if (std::exchange(bannerLoaded, false)) cycle.Begin();
    // After a failed refresh the line above has begun a new cycle, which can then fail like a
    // first load. A failure notice with no load under way stops here and raises nothing.
    if (!cycle.IsLoading()) return;
    cycle.Fail();
    loadFailed.Raise();
}

}  // namespace gabblo
