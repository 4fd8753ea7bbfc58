#pragma once

#include "ads/networks/FullscreenSlot.h"
#include "ads/networks/max/MaxListeners.h"

namespace gabblo {

class MaxFullscreenSlot final : public FullscreenSlot {
public:
    MaxFullscreenSlot(Component& owner, AdFormat format)
        : FullscreenSlot(owner, format, Backoff{2, 64}), sdkEvents(owner, format) {}

    /// Once the SDK has started: listens to it and loads.
    void Start();

    /// In place of the configured ad unit, from now on.
    void UseAdUnit(std::string adUnitId) { chosenAdUnitId = std::move(adUnitId); }

private:
    /// One of a show's two background hooks. It runs on whichever thread hears of its moment first.
    struct BackgroundHook {
        std::function<void(const std::string& adUnitId, const MaxAdInfo&)> hear;
        Subscription rawListener;
    };

    bool CanShow() const override;
    void RequestLoad() override;
    void RequestShow(const FullscreenAdCallbacks& callbacks) override;
    void Release() override;
    bool CompletesAtClose() const override { return format != AdFormat::Rewarded || rewardEarned; }

    std::string AdUnitId() const { return chosenAdUnitId ? *chosenAdUnitId : sdkEvents.AdUnitId(); }
    BackgroundHook Attach(MaxAdEvents::AdEvent& rawEvent, Action hook) const;
    Task<> CloseAtEndOfFrame();

    MaxListeners sdkEvents;
    std::optional<std::string> chosenAdUnitId;
    BackgroundHook backgroundDisplay;
    BackgroundHook backgroundHidden;
    Routine closing;
    bool rewardEarned = false;
};

}  // namespace gabblo
