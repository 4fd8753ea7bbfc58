#pragma once

#include <string>
#include <vector>

// The records of the configuration asset. Field names are its JSON keys. The native id lists are JSON texts that
// `FirebaseManager::AdsData` reads.
namespace gabblo {

inline constexpr char EmptyNativeIds[] = R"({"ads_ids":[]})";
inline constexpr char EmptyNativeSlots[] = R"({"ads_ids":[],"placements":[]})";

struct FacebookData {
    std::string AppId;
    std::string ClientToken;
};

struct MaxData {
    std::string SdkKey;
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedId;
    std::string MrecId;
    std::string AppOpenId;
};

struct AdmobData {
    std::string AppId;
    std::string BannerId;
    std::string AppOpenId;
    std::string InterNoVideoId;
    std::string InterNoVideo2Id;
    std::string InterstitialId;
    std::string RewardedId;
    std::string MrecId;
    std::string NativeId;
    std::string RemoteNativeFullIds;
    std::string RemoteNativeBannerIds;
    std::string RemoteNativeCollapse1Ids = EmptyNativeIds;
    std::string RemoteNativeCollapse2Ids = EmptyNativeIds;
    std::string RemoteNativeIconIds = EmptyNativeIds;
    std::string RemoteNativeInSceneIds = EmptyNativeSlots;
    std::string LegacyNativeIds;
};

/// An optional attribution event. In the snapshot its token is empty unless it is enabled and supported.
struct EventData {
    bool Enabled = false;
    std::string Token;
};

struct AdjustData {
    std::string AppToken;
    std::string StoreName;
    std::string StoreAppId;
    std::string IapEventToken;
    EventData IapCustom;
    EventData IapCustom2;
    EventData IaaRevenue;
    EventData IaaRevenue2;
};

struct AppsFlyerData {
    std::string DevKey;
    std::string AppId;
};

/// Numbered as the store numbers its product types.
enum class ProductKind { Consumable, NonConsumable, Subscription };

struct ProductData {
    bool Enabled = true;
    int Role = 1;  ///< a role of the purchase manager; 1 removes ads
    std::string ProductId;
    ProductKind Kind = ProductKind::NonConsumable;
};

struct PlatformData {
    bool Enabled = false;
    MaxData Max;
    AdmobData Admob;
    AdjustData Adjust;
    AppsFlyerData AppsFlyer;
    std::vector<ProductData> Products;
};

// The snapshot has the asset's shape, and is only ever handed out as const.
using PlatformSnapshot = PlatformData;
using MaxSnapshot = MaxData;
using AdmobSnapshot = AdmobData;
using AdjustSnapshot = AdjustData;
using EventSnapshot = EventData;
using AppsFlyerSnapshot = AppsFlyerData;
using ProductSnapshot = ProductData;

}  // namespace gabblo
