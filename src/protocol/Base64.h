#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Standard Base64 with padding: how a reveal carries voice clips.
namespace gabblo::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

/// Ignores white space. Raises `std::invalid_argument` for text that is not Base64.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace gabblo::Base64
