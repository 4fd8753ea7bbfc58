#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/ui/Label.h"
#include "store/IAPTypes.h"

namespace gabblo {

/// Writes a product's price and its former price into two labels, which keep their texts until the store has answered.
class IAPItemUI : public Component {
public:
    IAPProductRole productRole = IAPProductRole::RemoveAds;
    std::string valueIAP;  ///< the tier of the former price, such as "iap_0.99"

    // Either may be left empty.
    Handle<Label> txtPriceCurrent;
    Handle<Label> txtPriceOld;

    void TryUpdatePrice();

    /// One unit above the current price when the tier or the currency is not in the table.
    static double GetOriginalPrice(std::string_view tier, std::string_view currency, double currentPrice);

    /// The culture in which that currency is written, such as "fr-FR"; empty for the invariant one.
    static std::string GetCultureInfoFromCurrency(std::string_view currency);

    static std::string FormatPrice(double amount, std::string_view currency);

protected:
    void OnEnable() override;
    void OnStart() override { TryUpdatePrice(); }
    void OnDisable() override { productsReady.Reset(); }

private:
    Subscription productsReady;
};

}  // namespace gabblo
