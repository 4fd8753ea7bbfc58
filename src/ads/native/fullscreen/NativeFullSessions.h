#pragma once

#include "ads/native/fullscreen/KoviNativeFullSession.h"
#include "ads/native/views/NativeBanner.h"
#include "engine/flow/Task.h"

namespace gabblo {

/// Prepares native full-screen sessions, one at a time, and sees to it that each ends. Main thread only.
class NativeFullSessions {
public:
    using Session = std::shared_ptr<KoviNativeFullSession>;

    /// Real time after which a session ends whatever the SDK says.
    static constexpr int KoviNativeFullHardCapSeconds = 120;

    // The sources that do not follow a network's ad.
    static constexpr char standaloneSource[] = "standalone";
    static constexpr char beforeInterSource[] = "native-before-inter";

    NativeFullSessions(AdsManager& ads, NativeRoute& route, NativeBanner& banner)
        : ads(ads), route(route), banner(banner) {}

    static int GetKoviNativeFullTimeoutSeconds();

    bool IsActive() const { return activeKoviNativeFullSession != nullptr; }

    /// Null, with the reason logged, when there is to be no ad. Otherwise the session is active and waits for its
    /// displayed and hidden notices. `continuation` runs when it ends, unless it was cancelled.
    Session PrepareKoviNativeFullSession(bool routeEnabled, const std::string& source, Action continuation,
                                         std::optional<int> styleOverride = {});

    /// Likewise from the stand-alone ad's own unit; `cached` when that was preloaded.
    Session PrepareKoviNativeFullAloneSessionVocto(const std::string& aloneId, bool cached, Action continuation);

    void EndForAdRemoval() { CancelKoviNativeFullSession({"remove-ads", false, true}); }
    void EndForDestruction() { CancelKoviNativeFullSession({"ads-manager-destroy", false, false}); }

private:
    /// Why there can be no session; empty when there can.
    std::string_view Obstacle(bool routeEnabled, bool hasId, std::string_view unavailable);
    Session Begin(KoviNativeFullSession::Plan plan, Action continuation);
    void CancelKoviNativeFullSession(KoviNativeFullSession::Ending ending);
    void CompleteKoviNativeFull(const KoviNativeFullSession& session, const KoviNativeFullSession::Ending& ending);
    static Task<> KoviNativeFullWatchdogRoutine(Session session);

    AdsManager& ads;
    NativeRoute& route;
    NativeBanner& banner;
    Session activeKoviNativeFullSession;
    Action continueCallback;
};

}  // namespace gabblo
