#pragma once

#include <functional>
#include <string>

#include "sdk/AdsRevenueInfo.h"

// What each native format is called towards the SDK (its placement) and in revenue reports.
namespace gabblo {

inline constexpr char KoviNativeIconPlacementId[] = "kovi_native_icon";
inline constexpr char KoviNativeBannerPlacementId[] = "kovi_native_banner";
inline constexpr char KoviNativeCollapse1PlacementId[] = "kovi_native_collapse_1";
inline constexpr char KoviNativeCollapse2PlacementId[] = "kovi_native_collapse_2";
inline constexpr char KoviNativeFullTierPlacementPrefix[] = "kovi_native_full_tier_";
inline constexpr char KoviNativeFullAlonePlacement[] = "kovi_native_full_alone";
inline constexpr char KoviNativeSlotPlacementPrefix[] = "kovi_slot:";

inline constexpr char KoviNativeFullRevenueFormat[] = "native_full";
inline constexpr char KoviNativeBannerRevenueFormat[] = "native_banner";
inline constexpr char KoviNativeCollapseRevenueFormat[] = "native_collapse";
inline constexpr char KoviNativeIconRevenueFormat[] = "native_icon";
inline constexpr char KoviNativeInSceneRevenueFormat[] = "native_in_scene";

std::string GetKoviNativeFullTierPlacement(int tier, const std::string& adUnitId);

/// Hands a paid event to revenue tracking. Callable from any thread.
void HandleKoviNativeAdsRevenue(const AdsRevenueInfo& info, const std::string& adFormat, const std::string& placement);
void HandleKoviNativeFullPreloadRevenue(const AdsRevenueInfo& info);

using RevenueListener = std::function<void(const AdsRevenueInfo&)>;
RevenueListener ReportRevenueAs(std::string adFormat, std::string placement);

/// `style` is 1 or 2.
RevenueListener ReportCollapseRevenue(int style);

}  // namespace gabblo
