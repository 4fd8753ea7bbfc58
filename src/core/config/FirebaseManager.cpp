/*
 * Brings remote configuration into the game's settings. OnStart leads to a dependency check, then
 * fetch, activation, copying of the active values into the settings, and the completion event. A
 * fetch that fails still ends in the last two steps, while a failed dependency check goes straight
 * to the event. The flags for a running check, a running fetch and a past success decide whether a
 * later request may start another attempt.
 */
#include "core/config/FirebaseManager.h"

#include <cmath>
#include <limits>

#include "base/Json.h"
#include "base/Log.h"
#include "core/config/AdmobKeyProvider.h"
#include "core/config/RemoteConfig.h"
#include "engine/platform/AppInfo.h"
#include "sdk/AnalyticsService.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

RemoteConfigService& Remote() {
    return Services::Get().remoteConfig;
}

template <class T>
T ReadAs(const RemoteValue& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.AsBool();
    } else {
        // Integers lose their fraction toward zero: 3.9 reads as 3 and -3.9 as -3.
        const double number = std::is_integral_v<T> ? std::trunc(value.AsDouble()) : value.AsDouble();
        // Checked before the cast, which is undefined for a number out of range. For an int,
        // 3000000000 exceeds 2147483647 and is refused; NaN fails both comparisons.
        const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
        if (!fits) throw RemoteFormatError(fmt::format("'{}' is not a 32-bit number", value.text));
        return static_cast<T>(number);
    }
}

template <class T>
void Refresh(RemoteSetting<T>& setting) {
    std::optional<T> value = FirebaseManager::TryGetRemoteConfigValue<T>(Remote(), setting.key);
    // A value of the wrong type counts as missing, so the legacy key gets its turn then too. If
    // neither key gives a value, the setting keeps the one it has.
    if (!value && !setting.legacyKey.empty()) {
        value = FirebaseManager::TryGetRemoteConfigValue<T>(Remote(), setting.legacyKey);
    }
    if (value) setting = std::move(*value);
}

void ApplyActiveValues() {
    for (const AnyRemoteSetting& any : AllRemoteSettings()) std::visit([](auto* setting) { Refresh(*setting); }, any);
    // Must follow the loop, which refreshes the two settings read from here on. Test ads are on
    // just for the build whose version equals the remote text exactly.
    AdmobKeyProvider::UseTestAds = RemoteConfig::use_adtest_admob_version.Get() == AppInfo::version;
    Log::SetEnabled(RemoteConfig::enable_show_debug);
}

const Json& ListMember(const Json& object, std::string_view key) {
    // Static, because the function returns a reference that has to outlive the call.
    static const Json none = Json::array();
    const auto member = object.find(key);
    return member != object.end() && member->is_array() ? *member : none;
}

std::vector<std::string> AdUnitIds(const Json& object) {
    std::vector<std::string> ids;
    for (const Json& id : ListMember(object, "ads_ids")) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

}  // namespace

std::optional<FirebaseManager::AdsData> FirebaseManager::AdsData::FromJson(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    // Only unreadable text or a top level that is not an object gives no result. A missing list
    // reads as empty, and ids that are not strings are skipped: {"ads_ids":["a",5]} gives one id,
    // "a".
    if (!json || !json->is_object()) return std::nullopt;
    AdsData data{.ads_ids = AdUnitIds(*json)};
    for (const Json& placement : ListMember(*json, "placements")) {
        data.placements.push_back({TextMember(placement, "placement_id"), AdUnitIds(placement)});
    }
    return data;
}

template <class T>
std::optional<T> FirebaseManager::TryGetRemoteConfigValue(const RemoteConfigService& service, std::string_view key) {
    try {
        if (const std::optional<RemoteValue> value = service.Find(key)) return ReadAs<T>(*value);
    } catch (const RemoteFormatError& error) {
        Log::Warning("[FirebaseManager] Remote Config key '{}' sai kiểu: {}", key, error.what());
    }
    return std::nullopt;
}

// The template's body is in this source file, so callers elsewhere can link only with the types
// listed here. A setting of a new type needs its own line.
template std::optional<bool> FirebaseManager::TryGetRemoteConfigValue(const RemoteConfigService&, std::string_view);
template std::optional<int> FirebaseManager::TryGetRemoteConfigValue(const RemoteConfigService&, std::string_view);
template std::optional<float> FirebaseManager::TryGetRemoteConfigValue(const RemoteConfigService&, std::string_view);
template std::optional<std::string> FirebaseManager::TryGetRemoteConfigValue(const RemoteConfigService&,
                                                                             std::string_view);

void FirebaseManager::OnStart() {
    // A duplicate of the singleton must not start a second attempt.
    if (IsInstance()) RetryRemoteConfigFetch();
}

void FirebaseManager::RetryRemoteConfigFetch() {
    if (remoteConfigFetchedSuccessfully || remoteConfigFetching || dependencyCheckRunning) return;
    if (MayFetch()) return Fetch();
    // Set before the call, since a callback that ran inside it would otherwise clear the flag too
    // early and leave it stuck at true.
    dependencyCheckRunning = true;
    Remote().CheckAndFixDependencies(
        Guard([this](std::optional<DependencyStatus> status) { OnDependenciesChecked(status); }));
}

bool FirebaseManager::FetchAgainIfNotFetched() {
    // The exchange comes first, so the first call uses up the one extra attempt even when no fetch
    // may start.
    if (std::exchange(secondFetchRequested, true) || !MayFetch()) return false;
    Log::Warning("[FirebaseManager] Remote Config chưa fetch/activate thành công sau loading; fetch lần hai.");
    Fetch();
    return true;
}

void FirebaseManager::FetchAgainAfterReconnect() {
    if (MayFetch() && !remoteConfigFetching) Fetch();
}

// Requires a passed dependency check, so the two FetchAgain methods do nothing before that;
// RetryRemoteConfigFetch is the one that starts a check.
bool FirebaseManager::MayFetch() const {
    return !remoteConfigFetchedSuccessfully && dependencyStatus == DependencyStatus::Available;
}

void FirebaseManager::OnDependenciesChecked(std::optional<DependencyStatus> status) {
    dependencyCheckRunning = false;
    // A check that ended without a status leaves the earlier one standing.
    dependencyStatus = status.value_or(dependencyStatus);
    if (dependencyStatus != DependencyStatus::Available) {
        Log::Error("fail init firebase");
        return Announce();
    }
    // Guarded so that a failure in analytics cannot keep the fetch from starting.
    Log::Guarded([] { Services::Get().analytics.SetCollectionEnabled(!IsMarketingMode()); });
    Fetch();
}

void FirebaseManager::Fetch() {
    remoteConfigFetching = true;
    // An expiry of zero seconds makes Firebase ask the server instead of accepting recently cached
    // values.
    Remote().Fetch(std::chrono::seconds(0), Guard([this](bool completed) { OnFetched(completed); }));
}

void FirebaseManager::OnFetched(bool completed) {
    if (!completed || Remote().LastFetchStatus() != FetchStatus::Success) return EndFetch();
    Remote().Activate(Guard([this](bool activated) {
        // Set on activation, not on fetch, so an attempt that fetched but did not activate can
        // still be repeated.
        if (activated) remoteConfigFetchedSuccessfully = true;
        EndFetch();
    }));
}

// After a failure too: the service still holds what an earlier run activated.
void FirebaseManager::EndFetch() {
    // Cleared before the event is raised, so a listener may ask for another fetch at once. The
    // values are applied before it too, so listeners read the new ones.
    remoteConfigFetching = false;
    ApplyActiveValues();
    Announce();
}

void FirebaseManager::Announce() {
    // Means that an attempt has ended, not that it succeeded. The event is raised again after each
    // later attempt, so listeners must bear repeated calls.
    ready = true;
    OnFetchRemoteComplete.Raise();
}

}  // namespace gabblo
