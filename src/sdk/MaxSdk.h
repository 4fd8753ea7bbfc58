#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/Event.h"
#include "base/JsonFwd.h"
#include "sdk/AdTypes.h"

namespace gabblo {

struct MaxAdInfo {
    double Revenue = 0;  ///< US dollars
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;

    /// Takes what it needs from a raw event; members that are missing or of another type stay empty.
    static MaxAdInfo FromEvent(const Json& event);
};

/// The events of one format. The first argument is always the ad unit id.
struct MaxAdEvents {
    using AdEvent = Event<const std::string&, const MaxAdInfo&>;
    using ErrorEvent = Event<const std::string&, const std::string&>;

    AdEvent loaded;
    ErrorEvent loadFailed;
    AdEvent displayed;
    ErrorEvent displayFailed;
    AdEvent clicked;
    AdEvent rewardReceived;  ///< before `hidden`
    AdEvent hidden;
    AdEvent revenuePaid;
};

/// The AppLovin MAX network, which keeps its ads itself, by ad unit id. Callable from any thread. Events come on a
/// thread of the SDK, never from inside the call that caused them.
class MaxSdk {
public:
    using Rgba = std::array<float, 4>;

    /// Gets each event as a JSON object with "name" and "adUnitId".
    using BackgroundReceiver = std::function<void(const std::string& propsStr)>;

    virtual ~MaxSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// Pixels per dp.
    virtual float ScreenDensity() const = 0;

    // Full-screen formats. A load is answered by `loaded` or `loadFailed`; a show by `displayed` and then `hidden`,
    // with the frame loop suspended in between, or by `displayFailed`.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    // Banner and medium rectangle. A view loads by itself and stays hidden until shown.
    virtual void CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) = 0;
    virtual void ShowView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void MoveView(AdFormat format, const std::string& adUnitId, AdPosition position) = 0;
    virtual void DestroyView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Rgba color) = 0;

    /// From now on every event goes to `receiver` as text, and is raised only when that is handed to `DispatchEvent`.
    virtual void SetBackgroundReceiver(BackgroundReceiver receiver) = 0;
    virtual void DispatchEvent(const std::string& propsStr) = 0;

    MaxAdEvents& Events(AdFormat format) { return events[static_cast<int>(format)]; }

    Event<> initialized;

private:
    std::array<MaxAdEvents, 5> events;
};

}  // namespace gabblo
