#pragma once

#include <memory>
#include <set>

#include "desktop/standins/ads/AdNetworkStandIn.h"
#include "sdk/MaxSdk.h"

namespace gabblo {

class AdView;

/// Adds to the calls "parameter key=value" for the banner's.
class MaxStandIn final : public MaxSdk, public AdNetworkStandIn {
public:
    MaxStandIn(AdScreen& screen, ServiceThread& thread) : AdNetworkStandIn(AdSource::Max, screen, thread) {}

    void Initialize() override;
    bool IsInitialized() const override { return started; }
    float ScreenDensity() const override { return screen.density; }

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) override;
    void ShowView(AdFormat format, const std::string& adUnitId) override { SetWanted({format, adUnitId}, true); }
    void HideView(AdFormat format, const std::string& adUnitId) override { SetWanted({format, adUnitId}, false); }
    void MoveView(AdFormat format, const std::string& adUnitId, AdPosition position) override;
    void DestroyView(AdFormat format, const std::string& adUnitId) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string&, Rgba) override {}  // the test card is opaque

    void SetBackgroundReceiver(BackgroundReceiver value) override;
    void DispatchEvent(const std::string& propsStr) override;

    /// Sends any text down the event stream, on the caller's thread.
    void Emit(const std::string& propsStr);

    /// Reports itself not started from now on, as an SDK does that lost its start-up; `Initialize` starts it again.
    void ForgetStartUp() { started = false; }

private:
    using Unit = std::pair<AdFormat, std::string>;

    Action Emitter(const Unit& unit, std::string_view what, std::string_view error = {});
    void LoadView(const Unit& unit, const std::weak_ptr<AdView>& view);
    void SetWanted(const Unit& unit, bool wanted);

    std::atomic<bool> started = false;
    mutable std::mutex mutex;  // guards the rest
    BackgroundReceiver receiver;
    std::set<Unit> ready;
    std::set<Unit> wantedViews;  // a view may be asked for before it is created
    std::map<Unit, std::shared_ptr<AdView>> views;
};

}  // namespace gabblo
