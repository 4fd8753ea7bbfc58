/*
 * Copies attribution keys from the game configuration to a neighbouring component, which hands
 * them to its SDK on start. The configuration is read once, at creation, so later changes to it do
 * not reach the settings. An empty key leaves the SDK unstarted without an error.
 */
#include "core/analytics/Attribution.h"

#include "base/Log.h"
#include "core/config/GameConfiguration.h"
#include "sdk/Services.h"

namespace gabblo {

void AdjustStarter::OnStart() {
    if (!settings.appToken.empty()) Services::Get().adjust.Start(settings);
}

void AdjustPlatformStore::OnCreate() {
    AdjustStarter* starter = Owner().Get<AdjustStarter>();
    if (!starter) return Log::Error("[AdjustPlatformStore] {} has no Adjust component.", Owner().name);
    const AdjustSnapshot& keys = GameConfiguration::Current().Adjust;
    // Replaces the settings as a whole: fields not named here return to their defaults, and an
    // empty configured token clears one that the component already had.
    starter->settings = {.appToken = keys.AppToken,
                         .storeName = keys.StoreName,
                         .storeAppId = keys.StoreAppId,
                         .sendInBackground = true};
}

void AppsFlyerStarter::OnStart() {
    if (!settings.devKey.empty()) Services::Get().appsFlyer.Start(settings);
}

void AppsFlyerKeysApplier::OnCreate() {
    AppsFlyerStarter* starter = Owner().Get<AppsFlyerStarter>();
    if (!starter) return Log::Error("[AppsFlyerKeysApplier] {} has no AppsFlyer component.", Owner().name);
    const AppsFlyerSnapshot& keys = GameConfiguration::Current().AppsFlyer;
    // Here an empty configured key changes nothing, so settings already on the component stay in
    // force.
    if (!keys.DevKey.empty()) starter->settings = {.devKey = keys.DevKey, .appId = keys.AppId};
}

}  // namespace gabblo
