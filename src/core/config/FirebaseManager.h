#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "core/Singleton.h"
#include "sdk/RemoteConfigService.h"

namespace gabblo {

/// Fetches remote configuration into `RemoteConfig`, beginning when it starts. Main thread only.
class FirebaseManager : public ZELQ::Ads::SingletonDontDestroy<FirebaseManager> {
public:
    struct NativePlacementAdsData {
        std::string placement_id;
        std::vector<std::string> ads_ids;
    };

    /// A native id list.
    struct AdsData {
        std::vector<std::string> ads_ids;
        std::vector<NativePlacementAdsData> placements;

        /// None unless `text` is a JSON object. Members that are missing or of another type stay empty.
        static std::optional<AdsData> FromJson(std::string_view text);
    };

    /// Asked before analytics collection is switched on; the application connects it to the ad policy.
    static inline std::function<bool()> IsMarketingMode = [] { return false; };

    /// After every attempt, failed ones too. Whoever subscribes late checks `IsRemoteConfigReady`.
    Event<> OnFetchRemoteComplete;

    /// An attempt has ended, well or not.
    bool IsRemoteConfigReady() const { return ready; }
    bool IsRemoteConfigFetchSuccessful() const { return remoteConfigFetchedSuccessfully; }

    /// Starts an attempt, unless one has succeeded or is under way.
    void RetryRemoteConfigFetch();

    /// Only the first call can act. True when it started a fetch, because none has succeeded.
    bool FetchAgainIfNotFetched();
    void FetchAgainAfterReconnect();

    /// An active value as bool, int, float or std::string. None when it is absent or, with a warning, no such value.
    template <class T>
    static std::optional<T> TryGetRemoteConfigValue(const RemoteConfigService& service, std::string_view key);

private:
    void OnStart() override;

    bool MayFetch() const;
    void OnDependenciesChecked(std::optional<DependencyStatus> status);
    void Fetch();
    void OnFetched(bool completed);
    void EndFetch();
    void Announce();

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool ready = false;
    bool remoteConfigFetchedSuccessfully = false;
    bool remoteConfigFetching = false;
    bool dependencyCheckRunning = false;
    bool secondFetchRequested = false;
};

}  // namespace gabblo
