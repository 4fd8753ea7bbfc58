#pragma once

#include <string>

namespace gabblo {

/// The player's balance, with commas between the thousands.
std::string CoinBalanceText();

}  // namespace gabblo
