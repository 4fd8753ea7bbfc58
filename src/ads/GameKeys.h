/*
 * Looks up each identifier in the current configuration at the moment of the call and returns a
 * copy. A string fetched earlier therefore stays valid, but does not follow a later change of
 * configuration. The namespaces keep the services apart.
 */
#pragma once

#include <string>
#include <vector>

#include "core/config/GameConfiguration.h"
#include "store/GameProductCatalog.h"

// The configured identifiers by name. Unlike `AdmobKeyProvider`, none of these ever switches to a test id.
namespace gabblo {

// clang-format off
namespace MaxKeys {
inline std::string sdkKey() { return GameConfiguration::Current().Max.SdkKey; }
inline std::string bannerID() { return GameConfiguration::Current().Max.BannerId; }
inline std::string interstitialID() { return GameConfiguration::Current().Max.InterstitialId; }
inline std::string rewardedID() { return GameConfiguration::Current().Max.RewardedId; }
inline std::string mRecID() { return GameConfiguration::Current().Max.MrecId; }
inline std::string appOpenID() { return GameConfiguration::Current().Max.AppOpenId; }
}  // namespace MaxKeys

namespace AdmobKeys {
// `bannerID`, `appOpenID` and `mRecID` exist in `MaxKeys` as well, so calls need the namespace in
// front: with using-directives for both, they would be ambiguous.
inline std::string bannerID() { return GameConfiguration::Current().Admob.BannerId; }
inline std::string appOpenID() { return GameConfiguration::Current().Admob.AppOpenId; }
inline std::string interNotVideoID() { return GameConfiguration::Current().Admob.InterNoVideoId; }
// The digit stands elsewhere in the field's name: `InterNoVideo2Id` here, `InterNoVideoId` for the
// function above.
inline std::string interNotVideoID2() { return GameConfiguration::Current().Admob.InterNoVideo2Id; }
inline std::string interID() { return GameConfiguration::Current().Admob.InterstitialId; }
inline std::string rewardID() { return GameConfiguration::Current().Admob.RewardedId; }
inline std::string mRecID() { return GameConfiguration::Current().Admob.MrecId; }
inline std::string nativeID() { return GameConfiguration::Current().Admob.NativeId; }
// The plural names return one string as configured; nothing is split or checked here.
inline std::string remoteNativeFullIds() { return GameConfiguration::Current().Admob.RemoteNativeFullIds; }
inline std::string remoteNativeBannerIds() { return GameConfiguration::Current().Admob.RemoteNativeBannerIds; }
inline std::string remoteNativeLegacyIds() { return GameConfiguration::Current().Admob.LegacyNativeIds; }
}  // namespace AdmobKeys

/// The token of an optional event is empty while that event is switched off.
namespace AdjustKeys {
inline std::string appToken() { return GameConfiguration::Current().Adjust.AppToken; }
inline std::string storeName() { return GameConfiguration::Current().Adjust.StoreName; }
inline std::string storeAppId() { return GameConfiguration::Current().Adjust.StoreAppId; }
inline std::string iapEventToken() { return GameConfiguration::Current().Adjust.IapEventToken; }
// This and the next three take only the `Token` out of an event's own settings, while
// `iapEventToken` is a plain field. Test the result for empty before sending an event with it.
inline std::string iapCustomEventToken() { return GameConfiguration::Current().Adjust.IapCustom.Token; }
inline std::string iapCustom2EventToken() { return GameConfiguration::Current().Adjust.IapCustom2.Token; }
inline std::string iaaRevenueEventToken() { return GameConfiguration::Current().Adjust.IaaRevenue.Token; }
inline std::string iaaRevenue2EventToken() { return GameConfiguration::Current().Adjust.IaaRevenue2.Token; }
}  // namespace AdjustKeys

namespace AppsFlyerKeys {
inline std::string devKey() { return GameConfiguration::Current().AppsFlyer.DevKey; }
inline std::string appID() { return GameConfiguration::Current().AppsFlyer.AppId; }
}  // namespace AppsFlyerKeys

namespace IAPKeys {
// Unlike the rest, this does not return a configuration field but reads the product catalogue,
// anew on each call and into a new vector. Keep the result when it is needed more than once.
inline std::vector<IAPProductConfig> products() { return GameProductCatalog::Read(); }
}  // namespace IAPKeys
// clang-format on

}  // namespace gabblo
