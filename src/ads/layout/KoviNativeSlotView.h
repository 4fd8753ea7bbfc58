#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/native/NativeRequests.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gabblo {

class AdsManager;

/// Fills its object's rectangle with a native ad while it is enabled. One view at a time owns a placement id: a later
/// one takes it from the earlier. Main thread only.
class KoviNativeSlotView : public Component {
public:
    enum class NativeFormat { InScene, Icon };

    struct NativeBounds {
        NativeSlotBounds bounds;
        int iconMediaSize = 0;  ///< dp; 0 unless it is an icon
    };

    NativeFormat format = NativeFormat::InScene;
    std::string placementId = "popup_native_in_scene";
    std::string adUnitIdOverride;  ///< blank: the configured ids
    bool showOnEnable = true;
    bool useIconMedia = true;
    bool ensureVideoSize = false;

    Event<> onShown;
    Event<> onUnavailable;

    /// Starts a new request, in the next frame. One whose rectangle cannot be measured ends without an event.
    void Show();

    /// Ends the request, whose answers are then dropped, and hides its ad.
    void Hide();

    /// None outside a screen canvas, or when the rectangle has no room for an ad.
    std::optional<NativeBounds> TryGetNativeBounds() const;

    /// An icon's media with its border and label strip, in dp.
    static Vec2 GetIconFrameSize(float mediaSize, float density);

protected:
    void OnEnable() override;
    void OnDisable() override { Hide(); }

private:
    Task<> ShowAfterLayoutAsync();
    bool Preload();
    static void PreloadCompleted(const std::string& placement, NativeFormat loadedFormat, bool loaded);
    bool ShowLoaded();
    Action ForThisRequest(void (KoviNativeSlotView::*answer)());
    void Shown() { onShown.Raise(); }
    void Unavailable();

    static inline std::map<std::string, Handle<KoviNativeSlotView>> placementOwners;

    Routine measuring;
    int requestVersion = 0;
    bool waitingForLoad = false;
    Handle<AdsManager> manager;
    std::optional<std::string> activePlacement;  // set exactly while this view owns it
};

}  // namespace gabblo
