/*
 * Describes what the game hands to its two attribution services and the interfaces that take it.
 * Ad revenue has one record for both, while settings and events differ for each. Parameters are
 * lists of pairs, which keep their order and do not rule out a repeated key.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The two attribution services. Both are callable from any thread, and a call may raise.
namespace gabblo {

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

/// What one impression earned, as both services take it.
struct AttributedAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string unit;
    std::string placement;
};

struct AdjustSettings {
    std::string appToken;
    std::string storeName;
    std::string storeAppId;
    bool sendInBackground = false;
};

struct AdjustEvent {
    // Adjust knows an event by this token, not by a readable name.
    std::string token;
    double revenue = 0;
    std::string currency = "USD";
    std::string productId;
    // Adjust skips an event whose id it has already seen, so a purchase reported twice counts
    // once.
    std::string deduplicationId;
    std::string purchaseToken;
    // Callback parameters go to the app owner's own server, partner parameters to the networks
    // linked in Adjust.
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
};

struct AdjustVerification {
    std::string status;
    int code = 0;
    std::string message;
};

// A verification callback gets an optional and must check that it holds a result before reading
// it.
class AdjustService {
public:
    using VerificationCallback = std::function<void(const std::optional<AdjustVerification>&)>;

    virtual ~AdjustService() = default;

    virtual void Start(const AdjustSettings& settings) = 0;
    virtual void TrackAdRevenue(const AttributedAdRevenue& revenue) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;

    /// `onVerified` comes later, on a thread of the service.
    virtual void VerifyAndTrackPlayStorePurchase(const AdjustEvent& event, VerificationCallback onVerified) = 0;
};

struct AppsFlyerSettings {
    std::string devKey;
    std::string appId;
};

// Unlike `AdjustService`, names its events in plain text, takes a single list of values and offers
// no purchase verification.
class AppsFlyerService {
public:
    virtual ~AppsFlyerService() = default;

    virtual void Start(const AppsFlyerSettings& settings) = 0;
    virtual void LogAdRevenue(const AttributedAdRevenue& revenue) = 0;
    virtual void SendEvent(const std::string& name, const AttributionParameters& values) = 0;
};

}  // namespace gabblo
