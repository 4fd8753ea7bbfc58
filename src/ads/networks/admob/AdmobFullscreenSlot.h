#pragma once

#include "ads/networks/FullscreenSlot.h"
#include "ads/networks/admob/AdmobFullscreenBackgroundCallbacks.h"
#include "ads/networks/admob/AdmobHeld.h"

namespace gabblo {

class AdmobFullscreenSlot final : public FullscreenSlot {
public:
    /// What sets the five kinds of AdMob's full-screen ads apart.
    struct Kind {
        AdFormat format = AdFormat::Interstitial;
        AdType adType;
        std::function<std::string()> adUnitId;  ///< read at every load
        bool isOptional = false;                ///< an empty id means that there is no such ad
        std::optional<Backoff> backoff;
        std::string_view clickReport;  ///< empty reports no clicks
        Action logLoading;
        std::string_view loadedLog;  ///< empty logs nothing
        std::string_view failedLog;
    };

    /// `kind` must outlive it.
    AdmobFullscreenSlot(Component& owner, const Kind& kind)
        : FullscreenSlot(owner, kind.format, kind.backoff), kind(kind) {}

    /// Counts as loading from now on, and returns what sends the request, from any thread. Empty when no load is due.
    Action PrepareLoad() { return BeginLoad() ? LoadRequest() : nullptr; }

    /// Stands in for the SDK's notice that the held ad has closed.
    Action CloseNotice();

private:
    bool CanShow() const override { return ad && ad->Get().CanShow(); }
    bool NeedsLoad() const override { return !ad && !(kind.isOptional && kind.adUnitId().empty()); }
    void RequestLoad() override { LoadRequest()(); }
    void RequestShow(const FullscreenAdCallbacks& callbacks) override;
    void Release() override;

    Action LoadRequest();
    void HandleLoadResult(const std::shared_ptr<AdmobFullscreenAd>& loaded, const std::string& error);
    void Hold(const std::shared_ptr<AdmobFullscreenAd>& loaded);
    void ReportClick() const;

    const Kind& kind;
    std::optional<AdmobHeld<AdmobFullscreenAd>> ad;
    std::optional<AdmobFullscreenBackgroundCallbacks::Registration> backgroundCallbacks;
};

}  // namespace gabblo
