#pragma once

#include "ads/networks/max/MaxListeners.h"

namespace gabblo {

/// MAX's bottom banner, which the SDK loads and refreshes by itself. It may be asked for before it exists. Main thread
/// only.
class MaxBanner {
public:
    explicit MaxBanner(Component& owner) : sdkEvents(owner, AdFormat::Banner) {}

    /// Once the SDK has started: creates the view, hidden.
    void Start(Color background);
    void Show();
    void Hide();
    bool IsShowing() const { return bannerLoaded && bannerShown; }

private:
    MaxListeners sdkEvents;
    bool bannerLoaded = false;
    bool bannerShown = false;
};

}  // namespace gabblo
