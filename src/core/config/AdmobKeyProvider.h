/*
 * Answers which AdMob ad unit id to use for a format. Each getter hands Pick a test id and the
 * configuration field that pairs with it, and UseTestAds chooses between them at each call, so a
 * change of the flag shows at the next lookup.
 */
#pragma once

#include <atomic>
#include <string>

#include "core/config/GameConfiguration.h"

namespace gabblo {

/// The ad unit ids that AdMob publishes for testing.
namespace AdmobTestKeys {

inline constexpr const char* bannerID = "ca-app-pub-3940256099942544/9214589741";
inline constexpr const char* appOpenID = "ca-app-pub-3940256099942544/9257395921";
inline constexpr const char* interID = "ca-app-pub-3940256099942544/1033173712";
// Both no-video interstitials share the ordinary interstitial's test id, so in test mode the three
// cannot be told apart by id.
inline constexpr const char* interNotVideoID = interID;
inline constexpr const char* interNotVideoID2 = interID;
inline constexpr const char* rewardID = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* mRecID = bannerID;
inline constexpr const char* nativeID = "ca-app-pub-3940256099942544/2247696110";
inline constexpr const char* nativeFullID = "ca-app-pub-3940256099942544/1044960115";

}  // namespace AdmobTestKeys

/// The AdMob ad unit id of each format: the configured one, or the test id. Usable from any thread.
class AdmobKeyProvider {
public:
    // Written by FirebaseManager after a fetch attempt and read at each id lookup; atomic because
    // the two may happen on different threads.
    static inline std::atomic<bool> UseTestAds = false;

    static std::string BannerID() { return Pick(AdmobTestKeys::bannerID, &AdmobSnapshot::BannerId); }
    static std::string AppOpenID() { return Pick(AdmobTestKeys::appOpenID, &AdmobSnapshot::AppOpenId); }
    static std::string InterstitialID() { return Pick(AdmobTestKeys::interID, &AdmobSnapshot::InterstitialId); }
    static std::string RewardID() { return Pick(AdmobTestKeys::rewardID, &AdmobSnapshot::RewardedId); }
    static std::string MrecID() { return Pick(AdmobTestKeys::mRecID, &AdmobSnapshot::MrecId); }
    static std::string NativeID() { return Pick(AdmobTestKeys::nativeID, &AdmobSnapshot::NativeId); }

    /// The start-up ad.
    static std::string InterNoVideoID() { return Pick(AdmobTestKeys::interNotVideoID, &AdmobSnapshot::InterNoVideoId); }

    /// The resume ad.
    static std::string InterNoVideoID2() {
        return Pick(AdmobTestKeys::interNotVideoID2, &AdmobSnapshot::InterNoVideo2Id);
    }

private:
    // The member pointer names the field to read from the current configuration. With UseTestAds
    // off, BannerID() returns a copy of Admob.BannerId; an empty field comes back empty and is not
    // replaced by the test id.
    static std::string Pick(const char* testId, std::string AdmobSnapshot::*configured) {
        return UseTestAds ? testId : GameConfiguration::Current().Admob.*configured;
    }
};

}  // namespace gabblo
