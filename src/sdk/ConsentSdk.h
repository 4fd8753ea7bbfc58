#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gabblo {

enum class DebugGeography { Disabled, EEA };

struct ConsentRequest {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
    bool operator==(const ConsentRequest&) const = default;
};

/// The ad network's consent API. Completions come later, on a thread of the SDK.
class ConsentSdk {
public:
    /// Gets the error's text, or none on success.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentSdk() = default;

    /// Forgets the consent stored on the device.
    virtual void Reset() = 0;
    virtual void Update(const ConsentRequest& request, Completion onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Completion onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace gabblo
