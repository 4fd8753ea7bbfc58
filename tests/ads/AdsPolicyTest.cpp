/*
 * Checks which switches stop ads: three reversible ones block paid and rewarded ads alike, while
 * the purchase blocks the paid ones and leaves the rewarded. The second test shows that test mode
 * changes the provider's unit but not the configured key.
 */
#include "ads/AdsPolicy.h"
#include "ads/GameKeys.h"
#include "ads/networks/AdapterTest.h"
#include "core/config/AdmobKeyProvider.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

using AdsPolicyTest = AdapterTest;

TEST_F(AdsPolicyTest, SwitchesBlockEveryAdButThePurchaseOnlyPaidOnes) {
    const std::function<void(bool)> switches[] = {AdsPolicy::SetMarketingMode, AdsPolicy::SetGameplayTestMode,
                                                  [](bool off) { RemoteConfig::can_use_ads = !off; }};
    // Each switch goes back off before the next is tried, so a block seen in one round comes from
    // that switch alone.
    for (const auto& switchAdsOff : switches) {
        switchAdsOff(true);
        EXPECT_TRUE(AdsPolicy::BlockPaidAds() && AdsPolicy::BlockRewardedAds());
        switchAdsOff(false);
        EXPECT_TRUE(AdsPolicy::CanShowPaidAds(false));
    }
    EXPECT_FALSE(AdsPolicy::CanShowPaidAds(true));

    RemoveAds();
    EXPECT_TRUE(AdsPolicy::BlockPaidAds());
    EXPECT_FALSE(AdsPolicy::BlockRewardedAds());
}

TEST_F(AdsPolicyTest, TheConfiguredKeysIgnoreTestMode) {
    AdmobKeyProvider::UseTestAds = true;
    EXPECT_EQ(AdmobKeyProvider::RewardID(), AdmobTestKeys::rewardID);
    EXPECT_EQ(AdmobKeys::rewardID(), "admob-rewarded");
    EXPECT_EQ(IAPKeys::products().size(), 1);
}

}  // namespace
}  // namespace gabblo
