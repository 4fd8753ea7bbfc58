/*
 * Names a role for messages, decides whether a catalogue entry can be sold, and reads the
 * transaction id of an order that may be absent.
 */
#include "store/IAPTypes.h"

#include "base/Text.h"

namespace gabblo {

std::string ToString(IAPProductRole role) {
    switch (role) {
        case IAPProductRole::None: return "None";
        case IAPProductRole::RemoveAds: return "RemoveAds";
    }
    // Reached by a number that has no member: a role cast from 7 gives "7".
    return std::to_string(static_cast<int>(role));
}

bool IAPProductConfig::IsValid() const {
    return enabled && role != IAPProductRole::None && !Text::IsBlank(productId) && productType != ProductType::Unknown;
}

std::optional<std::string> IAPGrantContext::TransactionId() const {
    if (!Order) return std::nullopt;
    return Order->info.TransactionID;
}

}  // namespace gabblo
