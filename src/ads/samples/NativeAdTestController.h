/*
 * Holds the settings of a native-ad test panel and declares the handlers behind its buttons. The
 * public fields are defaults that can be changed before a press; the handlers read them at that
 * moment and turn them into SDK placements or manager requests. Most handlers are const, because
 * they only read the settings and report through pendingStatus; those that switch ids, styles or
 * sizes are not. Ad callbacks report into the same pendingStatus, which OnUpdate empties into the
 * label.
 */
#pragma once

#include "ads/bridge/NativeAdsListener.h"
#include "ads/native/NativeRequests.h"
#include "ads/samples/SamplePanel.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// Drives every display operation of the native-ad SDK, and the ad manager's native routes. The buttons of those routes
/// overwrite remote settings for the rest of the process.
class NativeAdTestController : public Component {
public:
    struct IdCfg {
        std::string adUnitId;
    };

    /// Where an ad that lies over the scene goes.
    struct ViewCfg {
        KoviNativePosition position = KoviNativePosition::Bottom;
        int x = 0;
        int y = 0;
        int width = -1;
        int height = 300;
        std::string placementId = "sample_native";
        // Both reload settings reach only those placement types that have reload fields; the
        // interval, in milliseconds, first goes through ResolveKoviReloadInterval.
        bool isReload = false;
        std::int64_t timeToReloadMs = 15000;
    };

    struct EmbeddedCfg {
        std::string adUnitId;
        ViewCfg view;
    };

    struct CustomNativeCfg {
        std::string adUnitId;
        KoviNativeLayout layoutName = KoviNativeLayout::Large;
        // Only the placement id differs from the defaults of ViewCfg. An id of its own lets this
        // ad be hidden without touching the others.
        ViewCfg view{.placementId = "sample_native_custom"};
    };

    struct Collapse1Cfg {
        std::string adUnitId;
        ViewCfg view{.placementId = "sample_collapse_1"};
        std::int64_t delayShowCloseMs = 3000;
    };

    struct Collapse2Cfg {
        std::string firstAdUnitId;
        // Blank means the same unit as the first.
        std::string secondAdUnitId;
        ViewCfg view{.placementId = "sample_collapse_2"};
        std::int64_t delayShowCloseMs = 3000;
    };

    struct FullStyleCfg {
        std::string firstAdUnitId;
        // Blank leaves the choice to the style: none for style 4, the first id for the rest.
        std::string secondAdUnitId;
        int style = 4;
    };

    bool useTestIds = true;  ///< what a blank id stands for: the test id, or else the game's
    IdCfg loadNative;
    EmbeddedCfg nativeLarge;
    EmbeddedCfg nativeMedium{.view{.height = 156}};
    EmbeddedCfg nativeNoMedia{.view{.height = 120}};
    CustomNativeCfg nativeCustom;
    // Shown with a height that Samples::BannerHeight works out from nativeBannerSize and this one.
    EmbeddedCfg nativeBanner{.view{.height = 90}};
    NativeBannerSize nativeBannerSize = NativeBannerSize::Small;
    std::string nativeIconAdUnitId;
    int nativeIconSizeDp = 120;
    std::string nativeIconPosition = "bottom_right";
    bool nativeIconRefresh = false;
    Collapse1Cfg collapse1;
    Collapse2Cfg collapse2;
    IdCfg nativeFull;
    FullStyleCfg fullWidthStyle;
    // Equals the default of ViewCfg, which the large, medium, no-media and banner settings share.
    // The custom and collapse ads have ids of their own, so one of those must be entered here to
    // hide them.
    std::string placementIdToHide = "sample_native";

    Handle<Label> statusText;  ///< optional
    Handle<Object> slotsPage;  ///< hidden; carries the slots that fill by themselves once it shows

    SampleButtons Buttons();

protected:
    void OnUpdate() override;

private:
    SampleButtonGroup HideButtons();
    SampleButtonGroup SettingButtons();
    SampleButtonGroup ManagerButtons();
    SampleButtonGroup EmbeddedButtons();
    SampleButtonGroup OverlayButtons();

    void LoadNative() const;
    void ShowEmbedded(std::string_view kind, const EmbeddedCfg& settings, KoviNativeLayout layout) const;
    void ShowBanner() const;
    void ShowCollapse1() const;
    void ShowCollapse2() const;
    void ShowFull() const;
    void ShowFullWithStyle() const;
    void HidePlacement() const;
    void SetPurchased(bool purchased) const;

    void SetUpIconRoute() const;
    NativeIconRequest IconRequest() const;
    void PreloadManagerIcon() const;
    void ShowManagerIcon() const;
    void ShowLoadedManagerIcon() const;
    void ShowManagerBanner() const;
    void ShowManagerFull() const;
    void ShowSlots() const;

    void SelectVideoIds();
    void SelectGameIds();
    void NextFullStyle();
    void NextBannerSize();
    void ToggleIconRefresh();

    std::string ResolveId(const std::string& configured) const;
    void SetStatus(std::string text) const;
    void Announce(const std::string& tag, const std::string& id, const ViewCfg& view) const;
    NativeAdsListener Reporter(const std::string& tag) const;

    // Written by const handlers and by callbacks through copies, which is why its Set is const.
    PendingStatus pendingStatus;
};

}  // namespace gabblo
