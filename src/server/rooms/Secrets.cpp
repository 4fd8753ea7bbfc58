/*
 * Makes random tokens from the system's entropy and checks an offered one without its timing
 * showing where the two differ.
 */
#include "server/rooms/Secrets.h"

#include <array>
#include <cstdint>
#include <system_error>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <unistd.h>

namespace gabblo::Secrets {

std::string NewToken() {
    std::array<std::uint64_t, 2> bits;
    if (getentropy(bits.data(), sizeof bits) != 0) throw std::system_error(errno, std::system_category(), "getentropy");
    // Each half is padded to 16 digits, so a half of 0x1f does not shorten the token.
    return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

bool Matches(std::string_view token, std::string_view offered) {
    return !token.empty() && token.size() == offered.size() &&
           CRYPTO_memcmp(token.data(), offered.data(), token.size()) == 0;
}

}  // namespace gabblo::Secrets
