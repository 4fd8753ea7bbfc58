/*
 * Updates the consent state, lets the SDK show its form if one is required, then reports whether
 * ads may be requested. Both answers come back through OnMainThread, so the completion is not
 * called if the component is gone by then.
 */
#include "ads/networks/UMPManager.h"

#include "ads/networks/OnMainThread.h"
#include "base/BoolText.h"
#include "base/Log.h"
#include "sdk/ConsentSdk.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

using Error = std::optional<std::string>;

void GiveUp(const std::string& error, const UMPManager::Completion& complete) {
    Log::Error("{}", error);
    Invoke(complete, true);
}

}  // namespace

void UMPManager::OnCreate() {
    if (!Instance) Instance = this;
}

Task<> UMPManager::StartCheckUMP() {
    co_await Seconds(0.5f);
    CheckUMP({});
}

void UMPManager::CheckUMP(Completion complete) {
    ConsentSdk& consent = Services::Get().consent;
    if (isTest) consent.Reset();
    // With isTest off the request is a default one, and testDeviceHashIDs has no effect.
    consent.Update(isTest ? ConsentRequest{DebugGeography::EEA, testDeviceHashIDs} : ConsentRequest(),
                   OnMainThread(*this, [this, complete](const Error& error) {
                       error ? GiveUp(*error, complete) : ShowFormIfRequired(complete);
                   }));
}

void UMPManager::ShowFormIfRequired(const Completion& complete) {
    Services::Get().consent.LoadAndShowFormIfRequired(OnMainThread(*this, [complete](const Error& error) {
        if (error) return GiveUp(*error, complete);
        // Read only once the form step has ended, since the user's answer in the form can change
        // it.
        const bool canRequestAds = Services::Get().consent.CanRequestAds();
        Log::Info("ConsentInformation.CanRequestAds: {}", BoolText(canRequestAds));
        Invoke(complete, canRequestAds);
    }));
}

}  // namespace gabblo
