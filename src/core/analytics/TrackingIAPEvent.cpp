/*
 * Reports a paid order to Adjust as up to three events, which differ in token and in their share
 * of the price. For each, the purchase token is taken from the order's receipt and handed over
 * with the event, so that Google Play can verify the purchase. An event without its own token or a
 * usable receipt is skipped, and a failed send is logged without holding up the next event.
 * Standard exceptions end in the log and do not reach the code that made the purchase.
 */
#include "core/analytics/TrackingIAPEvent.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "core/config/RemoteConfig.h"
#include "sdk/AttributionServices.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

// The errors say which layer is wrong but never quote it: a receipt is a secret.
Json ParseLayer(std::string_view text, std::string_view layer) {
    std::optional<Json> json = ParseJson(text);
    // Valid JSON of another kind, such as a list or a number, is refused too, since the callers
    // look up members by name.
    if (!json || !json->is_object()) throw std::runtime_error(fmt::format("the {} is not a JSON object", layer));
    return std::move(*json);
}

// The receipt is JSON nested as text: its "Payload" is a string that holds an object, whose "json"
// is a string that holds the purchase. Each layer is therefore parsed on its own. Of the two keys,
// the first one present decides, whatever its value; `TryGetPurchaseToken` deals with an empty
// one.
std::string ReadPurchaseToken(std::string_view receipt) {
    const Json payload = ParseLayer(TextMember(ParseLayer(receipt, "receipt"), "Payload"), "payload");
    const Json purchase = ParseLayer(TextMember(payload, "json"), "purchase");
    for (const char* key : {"purchaseToken", "token"}) {
        if (purchase.contains(key)) return TextMember(purchase, key);
    }
    throw std::runtime_error("the purchase has no token");
}

std::optional<std::string> TryGetPurchaseToken(const OrderInfo& order) {
    if (order.Receipt.empty()) {
        Log::Error("[Adjust] Android receipt is empty.");
        return std::nullopt;
    }
    try {
        std::string token = ReadPurchaseToken(order.Receipt);
        if (!token.empty()) return token;
        Log::Error("[Adjust] Android purchase token is empty.");
    } catch (const std::exception& error) {
        Log::Error("[Adjust] Android verification error: {}", error.what());
    }
    return std::nullopt;
}

// `token` is the event's and not the purchase's. Without a result the code is printed as nothing,
// so that it cannot be taken for a real code of 0.
void LogVerification(const std::string& token, const std::optional<AdjustVerification>& result) {
    const AdjustVerification parts = result.value_or(AdjustVerification{});
    Log::Info("[Adjust] {} Google Play verification: {}, {}, {}", token, parts.status,
              result ? std::to_string(parts.code) : "", parts.message);
}

void VerifyAndTrackIapEvent(AdjustEvent event, const OrderInfo& order) {
    // An empty token means that this event is not configured, which is no error and is passed over
    // in silence.
    if (event.token.empty()) return;
    if (order.TransactionID.empty()) {
        Log::Error("[IAP] Transaction ID is empty, skip Adjust event: {}", event.token);
        return;
    }
    const std::optional<std::string> purchaseToken = TryGetPurchaseToken(order);
    if (!purchaseToken) return;

    // The order's id alone would be the same for all the events of a purchase. With the token
    // added, order "A1" gives "A1_x" and "A1_y" for tokens "x" and "y", while a repeated report of
    // the order gives the same ids again.
    event.deduplicationId = order.TransactionID + "_" + event.token;
    event.purchaseToken = *purchaseToken;
    try {
        // The callback gets its own copy of the token, so it stays valid after this function has
        // returned.
        Services::Get().adjust.VerifyAndTrackPlayStorePurchase(event, std::bind_front(LogVerification, event.token));
    } catch (const std::exception& error) {
        Log::Error("[Adjust] Tracking error: {}", error.what());
    }
}

AdjustEvent WithParameters(AdjustEvent event) {
    event.callbackParameters = {{"product_id", event.productId},
                                {"content_type", "IAP"},
                                {"revenue", fmt::format("{:.2f}", event.revenue)},
                                {"currency", event.currency}};
    // Partners get no revenue parameter; the callback list above has it as text with two decimals,
    // so 4.989 reads "4.99".
    event.partnerParameters = {{"product_id", event.productId}, {"content_type", "IAP"}, {"currency", event.currency}};
    return event;
}

void Report(const OrderInfo& order, const StoreProduct& product) {
    // Thrown before any event is built, and logged by `TrackPurchase`.
    if (!product.metadata) throw std::runtime_error("the product has no price");
    const std::string& id = product.definition.storeSpecificId;
    const double price = product.metadata->localizedPrice;
    const std::string& currency = product.metadata->isoCurrencyCode;
    Log::Info("[IAP] Purchase paid: {} | {} {}", id, price, currency);

    // Scales the price for one event: 10 with a factor of 0.5 reports 5, in the same currency.
    const auto event = [&](const std::string& token, float factor) {
        return AdjustEvent{.token = token, .revenue = price * factor, .currency = currency, .productId = id};
    };
    const AdjustSnapshot& adjust = GameConfiguration::Current().Adjust;
    VerifyAndTrackIapEvent(WithParameters(event(adjust.IapEventToken, 1)), order);
    // Clamped, so the net revenue lies between 0 and the full price even if the remote value does
    // not. The multiplier below is used as it comes.
    VerifyAndTrackIapEvent(event(adjust.IapCustom.Token, Clamp01(RemoteConfig::adjust_iap_net_ratio)), order);
    VerifyAndTrackIapEvent(event(adjust.IapCustom2.Token, RemoteConfig::adjust_iap_custom2_multiplier), order);
}

}  // namespace

void TrackingIAPEvent::TrackPurchase(const StoreOrder* order, const StoreProduct* product) {
    if (!order || !product) {
        Log::Error("[IAP] Order or product is null.");
        return;
    }
    try {
        Report(order->info, *product);
    } catch (const std::exception& error) {
        Log::Error("[IAP] Tracking error: {}", error.what());
    }
}

}  // namespace gabblo
