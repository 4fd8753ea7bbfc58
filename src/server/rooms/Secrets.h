#pragma once

#include <string>
#include <string_view>

namespace gabblo::Secrets {

/// 128 random bits from the system, as 32 hexadecimal digits.
std::string NewToken();

/// Takes the same time wherever the two differ. An empty token matches nothing.
bool Matches(std::string_view token, std::string_view offered);

}  // namespace gabblo::Secrets
