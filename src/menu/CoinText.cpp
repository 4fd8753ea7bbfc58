/*
 * Formats the player's coin balance for display by inserting commas from the right.
 */
#include "menu/CoinText.h"

#include "core/save/LogicAPI.h"

namespace gabblo {

std::string CoinBalanceText() {
    const int balance = LogicAPI::Coin();
    const int firstDigit = balance < 0 ? 1 : 0;
    std::string text = std::to_string(balance);
    // 1234567 becomes 1234,567 and then 1,234,567. For -123456 the loop stops at the sign, giving
    // -123,456.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace gabblo
