#pragma once

#include "ads/bridge/NativeAdsListener.h"
#include "ads/native/KoviConfigs.h"
#include "ads/samples/SamplePanel.h"
#include "core/config/AdmobKeyProvider.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Shows how to load each native format from up to three ids, lowest tier first, and show the best that is ready. The
/// SDK's callbacks are brought to the main thread before they touch it.
class KoviNativeTierSample : public Component {
public:
    static constexpr const char* NativeTestId = AdmobTestKeys::nativeID;

    std::string nativeIconIdsJson = Samples::IdListJson(NativeTestId);
    std::string nativeFullIdsJson = nativeIconIdsJson;
    std::string nativeBannerIdsJson = nativeIconIdsJson;
    std::string collapse1IdsJson = nativeIconIdsJson;
    std::string collapse2IdsJson = nativeIconIdsJson;
    int nativeFullStyle = 0;
    int countDownShowCloseSeconds = 5;
    bool canRefresh = true;
    int refreshIntervalMs = 15000;
    std::int64_t delayShowCloseMs = 3000;
    bool isDebug = false;

    SampleButtons Buttons();

    void PreloadAll();
    void ShowNativeFullStyle();
    void ShowNativeBanner();
    void HideNativeBanner();
    void ShowCollapse1();
    void ShowCollapse2();
    void ShowLoadedNativeIcon();
    void HideNativeIcon();

    /// The first three different ids of `{"ads_ids": [...]}`, trimmed. A text that cannot be read is logged.
    static std::vector<std::string> ParseTierIds(const std::string& json);

protected:
    void OnStart() override;

private:
    using Preload = void (KoviNativeTierSample::*)();

    /// A format whose tiers the SDK chooses between.
    struct Format {
        const char* name;
        const char* placementId;
        std::vector<std::string> ids = {};
        bool ready = false;
    };

    void PreloadNativeFullTiers();
    void PreloadNativeBanner();
    void PreloadCollapse1();
    void PreloadCollapse2();
    void PreloadNativeIcon();

    std::optional<std::size_t> TakeHighestReadyNativeFullTier();
    std::string NativeFullPlacementOf(std::size_t tier) const;
    NativeCollapsePlacement CollapsePlacementOf(const Format& format) const;
    std::int64_t ResolveReloadMs() const { return ResolveKoviReloadInterval(refreshIntervalMs); }

    NativeAdsListener TrackLoad(std::function<void(bool ready)> setReady);
    NativeAdsListener TrackLoad(Format& format);
    NativeAdsListener ThenPreload(Preload preload);

    std::vector<std::string> nativeFullTierIds;
    std::vector<bool> nativeFullTierReady;
    Format banner{"Native banner", "sample_native_banner"};
    Format collapse1{"Collapse 1", "sample_native_collapse_1"};
    Format collapse2{"Collapse 2", "sample_native_collapse_2"};
};

}  // namespace gabblo
