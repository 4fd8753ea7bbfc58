#pragma once

#include <string>
#include <vector>

namespace gabblo {

class AdsManager;
template <class T>
class RemoteSetting;

/// The ad units of each native format, as remote configuration has them now. An id's position is its tier, lowest
/// first.
class NativeAdIds {
public:
    using Ids = std::vector<std::string>;

    explicit NativeAdIds(const AdsManager& ads) : ads(ads) {}

    Ids ResolveKoviNativeFullIds() const;
    Ids ResolveKoviNativeBannerIds() const;
    Ids ResolveKoviNativeCollapse1Ids() const;
    Ids ResolveKoviNativeCollapse2Ids() const;
    Ids ResolveKoviNativeIconIds() const;
    Ids ResolveSlotIds(bool icon, const std::string& placementId, const std::string& adUnitIdOverride) const;

    /// The stand-alone full-screen ad's own unit; empty when it has none.
    std::string ResolveKoviNativeFullAloneIdVocto() const;

private:
    bool UsesTestIds() const;
    bool UsesRemoteIds() const;
    Ids ResolveKoviNativeIds(const RemoteSetting<std::string>& setting, const char* testId,
                             const std::string& placementId = {}) const;
    std::string ResolveFallbackNativeAdId(const char* testId) const;

    const AdsManager& ads;
};

}  // namespace gabblo
