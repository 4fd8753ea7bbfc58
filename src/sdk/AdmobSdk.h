#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Action.h"
#include "base/Event.h"
#include "sdk/AdTypes.h"

// Every callback and event here comes on a thread of the SDK, never from inside the call that caused it.
namespace gabblo {

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

/// The member's name, as revenue reports carry it.
constexpr std::string_view ToString(AdPrecision precision) {
    constexpr std::string_view names[] = {"Unknown", "Estimated", "PublisherProvided", "Precise"};
    return names[static_cast<int>(precision)];
}

/// What one impression paid.
struct AdValue {
    std::int64_t Value = 0;  ///< millionths of the currency unit
    std::string CurrencyCode = "USD";
    AdPrecision Precision = AdPrecision::Unknown;
};

/// The platform's side of a full-screen ad. Its notices come before the ad's own.
struct AdmobFullscreenClient {
    Event<> presented;
    Event<> dismissed;
};

/// A loaded app-open, interstitial or rewarded ad, good for one showing. Dropping it destroys it: one that is on screen
/// stays until the player closes it, but reports nothing more.
class AdmobFullscreenAd {
public:
    virtual ~AdmobFullscreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual std::string ResponseInfo() const = 0;

    /// Leads to `opened` and then `closed`, with the frame loop suspended in between, or to `failedToShow`.
    /// `onReward` may be empty; it gets the reward's amount, and may come after the close, even once the ad is dropped.
    virtual void Show(std::function<void(double)> onReward) = 0;

    /// Null when the SDK gives no access to it.
    virtual AdmobFullscreenClient* Client() = 0;

    Event<> opened;
    Event<> clicked;
    Event<> closed;
    Event<const std::string&> failedToShow;
    Event<const AdValue&> paid;
};

/// A banner or medium rectangle drawn over the game. It appears once loaded unless hidden; dropping it destroys it.
class AdmobBannerView {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~AdmobBannerView() = default;

    virtual void Load(const Extras& extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void MoveTo(AdPosition position) = 0;

    Event<> loaded;
    Event<const std::string&> loadFailed;
    Event<const AdValue&> paid;
};

enum class AppState { Background, Foreground };

/// The AdMob network. Callable from any thread.
class AdmobSdk {
public:
    /// Gets the ad, or null and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<AdmobFullscreenAd> ad, const std::string& error)>;

    virtual ~AdmobSdk() = default;

    virtual void Initialize(Action onComplete) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) = 0;
    virtual std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                              AdPosition position) = 0;

    /// The width of the screen's safe area, in dp.
    virtual int SafeAreaWidth() const = 0;

    /// Pixels per dp.
    virtual float DeviceScale() const = 0;

    Event<AppState> appStateChanged;
};

}  // namespace gabblo
