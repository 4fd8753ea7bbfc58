/*
 * Shows the price the store reports for a product beside a former price from a fixed table.
 * `TryUpdatePrice` runs at start and again whenever products become ready, and leaves the labels
 * alone until the product's metadata is there. Both amounts are written by `FormatPrice` in the
 * currency the store named. The two tables are tied by position: a currency's index in
 * `currencies` picks its column in a `Tier`.
 */
#include "store/IAPItemUI.h"

#include <algorithm>
#include <array>

#include <unicode/decimfmt.h>

#include "store/IAPManager.h"

namespace gabblo {
namespace {

struct Currency {
    std::string_view code;
    const char* culture;
};

// Adding, moving or removing a currency here needs the same change in each row of
// `originalPrices`. A row with too few values still compiles, and its last prices become 0.
constexpr auto currencies = std::to_array<Currency>({
    {"USD", "en-US"},
    {"VND", "vi-VN"},
    {"JPY", "ja-JP"},
    {"KRW", "ko-KR"},
    {"CNY", "zh-CN"},
    {"RUB", "ru-RU"},
    {"BRL", "pt-BR"},
    {"THB", "th-TH"},
    {"IDR", "id-ID"},
    {"INR", "hi-IN"},
    {"MYR", "ms-MY"},
    {"EUR", "fr-FR"},
});

struct Tier {
    std::string_view key;
    std::array<double, currencies.size()> prices;  // in the order of `currencies`
};

constexpr auto originalPrices = std::to_array<Tier>({
    {"iap_0.99", {0.99, 25000, 150, 1100, 6, 99, 4.90, 35, 15000, 89, 3.90, 0.99}},
    {"iap_1.99", {1.99, 49000, 300, 2200, 15, 179, 9.90, 69, 29000, 179, 8.90, 1.99}},
    {"iap_2.99", {2.99, 79000, 400, 4400, 22, 279, 14.90, 99, 49000, 249, 12.90, 2.99}},
    {"iap_3.99", {3.99, 99000, 590, 5400, 29, 349, 19.90, 139, 61000, 299, 18.90, 3.49}},
    {"iap_4.99", {4.99, 119000, 700, 6600, 35, 449, 24.90, 179, 79000, 449, 22.90, 4.99}},
    {"iap_9.99", {9.99, 249000, 1500, 13200, 68, 899, 49.90, 349, 149000, 899, 44.90, 9.99}},
    {"iap_19.99", {19.99, 499000, 3000, 26000, 138, 1790, 99.90, 699, 299000, 1799, 89.90, 19.99}},
    {"iap_49.99", {49.99, 1199000, 7000, 65000, 348, 4490, 249.90, 1790, 749000, 4499, 229.90, 49.99}},
    {"iap_99.99", {99.99, 2499000, 15000, 129000, 698, 8990, 499.90, 3490, 1499000, 8999, 449.90, 99.99}},
});

// An empty culture gives the root locale with a neutral currency sign. The sign is quoted in the
// pattern, which makes it plain text and not a placeholder for a symbol: 1234.5 becomes ¤1,234.50.
std::unique_ptr<icu::NumberFormat> CurrencyFormat(const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format;
    if (culture.empty()) {
        const icu::DecimalFormatSymbols symbols(icu::Locale::getRoot(), status);
        format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"'¤'#,##0.00"), symbols, status);
    } else {
        format.reset(icu::NumberFormat::createCurrencyInstance(icu::Locale::forLanguageTag(culture, status), status));
    }
    // ICU calls do nothing once `status` holds a failure, so one check here covers the whole
    // chain.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("No currency format: ") + u_errorName(status));
    return format;
}

void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void IAPItemUI::OnEnable() {
    // The event may have been raised before this item was enabled; the attempt in `OnStart` covers
    // that case.
    productsReady = IAPManager::OnProductsReady.Subscribe([this] { TryUpdatePrice(); });
}

void IAPItemUI::TryUpdatePrice() {
    if (!IAPManager::instance || !IAPManager::instance->IsInitialized()) return;
    const std::optional<StoreProduct> product = IAPManager::instance->GetProduct(productRole);
    if (!product || !product->metadata) return;

    const double price = product->metadata->localizedPrice;
    const std::string& currency = product->metadata->isoCurrencyCode;
    SetText(txtPriceCurrent, FormatPrice(price, currency));
    SetText(txtPriceOld, FormatPrice(GetOriginalPrice(valueIAP, currency, price), currency));
}

double IAPItemUI::GetOriginalPrice(std::string_view tier, std::string_view currency, double currentPrice) {
    const auto row = std::ranges::find(originalPrices, tier, &Tier::key);
    const auto column = std::ranges::find(currencies, currency, &Currency::code);
    // "iap_1.99" with "JPY" finds the second row and third column, 300. An unknown tier at 25000
    // VND gives 25001: the step is one unit of whatever currency it is.
    if (row == originalPrices.end() || column == currencies.end()) return currentPrice + 1;
    return row->prices[static_cast<std::size_t>(column - currencies.begin())];
}

std::string IAPItemUI::GetCultureInfoFromCurrency(std::string_view currency) {
    const auto found = std::ranges::find(currencies, currency, &Currency::code);
    return found == currencies.end() ? "" : found->culture;
}

std::string IAPItemUI::FormatPrice(double amount, std::string_view currency) {
    icu::UnicodeString formatted;
    // The currency alone chooses the style, whatever the player's language: euros are written the
    // French way. An unlisted currency gets the neutral sign, not its own.
    CurrencyFormat(GetCultureInfoFromCurrency(currency))->format(amount, formatted);

    // None of the game's typefaces has the full-width yen sign.
    std::string text;
    return formatted.findAndReplace(u"\uFFE5", u"¥").toUTF8String(text);
}

}  // namespace gabblo
