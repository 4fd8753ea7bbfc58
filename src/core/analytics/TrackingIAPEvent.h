#pragma once

#include "sdk/StoreTypes.h"

namespace gabblo {

struct TrackingIAPEvent {
    /// Reports a pending order's revenue as up to three attribution events, each verified with the store. Whatever goes
    /// wrong, a null argument included, is only logged.
    static void TrackPurchase(const StoreOrder* order, const StoreProduct* product);
};

}  // namespace gabblo
