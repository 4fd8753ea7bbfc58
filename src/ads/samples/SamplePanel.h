#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/bridge/KoviAdsBridge.h"
#include "base/Action.h"

// What the developers' ad samples have in common.
namespace gabblo {

/// A sample lists what it can do, and its scene makes a button of each.
struct SampleButton {
    std::string name;
    std::string caption;
    Action press;
};

struct SampleButtonGroup {
    std::string title;
    std::vector<SampleButton> buttons;
};

using SampleButtons = std::vector<SampleButtonGroup>;

/// Hands the latest text from any thread to the main one. Copies share it, so a callback may outlive its sample.
class PendingStatus {
public:
    void Set(std::string text) const;

    /// None when nothing was set since the last time.
    std::optional<std::string> Take() const;

private:
    struct State {
        std::mutex statusLock;
        std::optional<std::string> text;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

namespace Samples {

inline constexpr int fullStyleCount = 8;

inline KoviAdsBridge& Sdk() {
    return KoviAdsBridge::Instance();
}

constexpr int NextFullStyle(int style) {
    return (style + 1) % fullStyleCount;
}

/// The ad twice, except in the style that takes no second one.
NativeFullUnits FullUnits(const std::string& adUnitId, int style);

NativeBannerSize NextBannerSize(NativeBannerSize size);
std::string_view NameOf(NativeBannerSize size);

/// Only the small banner is given a height; the others bring their own.
constexpr int BannerHeight(NativeBannerSize size, int smallHeight = 90) {
    return size == NativeBannerSize::Small ? smallHeight : 0;
}

/// `{"ads_ids":[id]}`
std::string IdListJson(const std::string& adUnitId);

/// With the SDK's default behaviour and look.
void InitSdk(std::string allAdsIds, int countDownShowCloseSeconds, bool isDebug);

}  // namespace Samples
}  // namespace gabblo
