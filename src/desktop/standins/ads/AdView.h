#pragma once

#include <mutex>

#include "desktop/standins/ads/AdCard.h"

namespace gabblo {

class AdScreen;

/// An ad that takes up part of the screen. It is there while it lives, is loaded and is wanted. Callable from any
/// thread.
class AdView {
public:
    /// `onImpression` runs when it first appears, within the call that made it appear.
    AdView(AdScreen& screen, AdCard card, Action onImpression);
    ~AdView();

    void MarkLoaded();
    void SetWanted(bool value);
    void MoveTo(AdPosition position);

private:
    void Refresh(std::unique_lock<std::mutex> lock);

    AdScreen& screen;
    std::mutex mutex;  // guards the rest
    AdCard card;
    Action onImpression;
    bool loaded = false;
    bool wanted = true;
};

}  // namespace gabblo
