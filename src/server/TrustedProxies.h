#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gabblo {

/// The proxies whose X-Forwarded-For a server believes: each an address or a CIDR block, of IPv4 or IPv6.
class TrustedProxies {
public:
    TrustedProxies() = default;

    /// Raises `std::runtime_error`, naming the text, when one is neither an address nor a block.
    explicit TrustedProxies(const std::vector<std::string>& blocks);

    bool Contains(std::string_view address) const;

    /// Who is asking: the peer itself, unless it is a trusted proxy; then the rightmost address of `forwardedFor` (the
    /// header's values joined by commas) that is not one too. Each may carry a port, an IPv6 one in brackets. A peer
    /// that is trusted and names nobody is asking for itself. The answer is in `Canonical` form. The first value that
    /// cannot be read, which ends what is believed, is logged; later ones are not. Any thread.
    std::string ClientOf(std::string_view peer, std::string_view forwardedFor) const;

    /// The address in the one form that counts are kept under, without its zone, and an IPv4 address mapped into
    /// IPv6 or translated by NAT64 (64:ff9b::/96) as IPv4; none when it is not an address.
    static std::optional<std::string> Canonical(std::string_view address);

    /// What an address's shares are counted under: an IPv4 address (mapped into IPv6 or not) alone, and an IPv6
    /// address by its /64, written "2001:db8:1:2::/64", since every line and host is given at least that many. None
    /// when it is not an address.
    static std::optional<std::string> ShareOf(std::string_view address);

private:
    /// 16 bytes; IPv4 is kept mapped into IPv6.
    using Bytes = std::array<std::uint8_t, 16>;

    struct Block {
        Bytes start;
        int bits;
    };

    static std::optional<Bytes> Parse(std::string_view address);

    std::vector<Block> blocks;
    /// Shared by copies, which are one configuration.
    std::shared_ptr<std::atomic<bool>> hasLoggedUnreadable = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace gabblo
