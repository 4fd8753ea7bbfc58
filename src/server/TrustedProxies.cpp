#include "server/TrustedProxies.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <arpa/inet.h>

#include "base/Log.h"
#include "base/Text.h"

namespace gabblo {
namespace {

constexpr std::array<std::uint8_t, 12> mappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

constexpr std::array<std::uint8_t, 12> nat64Prefix{0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};

bool IsMapped(const std::array<std::uint8_t, 16>& bytes) {
    return std::equal(mappedPrefix.begin(), mappedPrefix.end(), bytes.begin());
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The address of a forwarded value, as proxies write it: "1.2.3.4:5678", "[2001:db8::1]" and "[2001:db8::1]:443"
// as well as the bare address. Anything else is left for the parser to refuse.
std::string_view WithoutPort(std::string_view value) {
    if (value.starts_with('[')) {
        const std::size_t close = value.find(']');
        if (close == std::string_view::npos) return value;
        const std::string_view rest = value.substr(close + 1);
        if (!rest.empty() && !(rest.starts_with(':') && IsDigits(rest.substr(1)))) return value;
        return value.substr(1, close - 1);
    }
    // An IPv6 address has two colons at least.
    const std::size_t colon = value.find(':');
    if (colon != std::string_view::npos && value.find(':', colon + 1) == std::string_view::npos &&
        IsDigits(value.substr(colon + 1))) {
        return value.substr(0, colon);
    }
    return value;
}

}  // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const std::size_t slash = text.find('/');
        const std::optional<Bytes> start = Parse(std::string_view(text).substr(0, slash));
        if (!start) throw std::runtime_error("not an address or CIDR block: \"" + text + "\"");

        const bool isV4 = IsMapped(*start) && text.find(':') == std::string::npos;
        const int width = isV4 ? 32 : 128;
        int bits = width;
        if (slash != std::string::npos) {
            const std::string_view digits = std::string_view(text).substr(slash + 1);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || bits < 0 ||
                bits > width) {
                throw std::runtime_error("not an address or CIDR block: \"" + text + "\"");
            }
        }
        blocks.push_back({*start, bits + 128 - width});
    }
}

bool TrustedProxies::Contains(std::string_view address) const {
    const std::optional<Bytes> bytes = Parse(address);
    if (!bytes) return false;
    return std::any_of(blocks.begin(), blocks.end(), [&](const Block& block) {
        for (int bit = 0; bit < block.bits; ++bit) {
            const int mask = 0x80 >> (bit % 8);
            if (((*bytes)[bit / 8] & mask) != (block.start[bit / 8] & mask)) return false;
        }
        return true;
    });
}

std::string TrustedProxies::ClientOf(std::string_view peer, std::string_view forwardedFor) const {
    std::string client = Canonical(peer).value_or(std::string(peer));
    if (!Contains(client)) return client;

    std::vector<std::string> hops = Text::Split(forwardedFor, ',');
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        // Each hop was written by the trusted proxy after it; one that is not an address ends what can be believed.
        const std::string value = Text::Trim(*hop);
        const std::optional<std::string> address = Canonical(WithoutPort(value));
        if (!address) {
            // Once, or a proxy that writes what cannot be read would fill the log with every request.
            if (!hasLoggedUnreadable->exchange(true)) {
                Log::Warning(
                    "[Server] X-Forwarded-For from the trusted proxy {} holds \"{}\", which is no address: such a "
                    "client counts as the hop that passed it on, here {}. Said once",
                    std::string(peer), value.substr(0, 64), client);
            }
            break;
        }
        client = *address;
        if (!Contains(client)) break;
    }
    return client;
}

std::optional<std::string> TrustedProxies::Canonical(std::string_view address) {
    const std::optional<Bytes> bytes = Parse(address);
    if (!bytes) return std::nullopt;
    char text[INET6_ADDRSTRLEN];
    if (IsMapped(*bytes)) return inet_ntop(AF_INET, bytes->data() + 12, text, sizeof text);
    return inet_ntop(AF_INET6, bytes->data(), text, sizeof text);
}

std::optional<std::string> TrustedProxies::ShareOf(std::string_view address) {
    std::optional<Bytes> bytes = Parse(address);
    if (!bytes) return std::nullopt;
    if (IsMapped(*bytes)) return Canonical(address);
    std::fill(bytes->begin() + 8, bytes->end(), 0);
    char text[INET6_ADDRSTRLEN];
    return std::string(inet_ntop(AF_INET6, bytes->data(), text, sizeof text)) + "/64";
}

std::optional<TrustedProxies::Bytes> TrustedProxies::Parse(std::string_view address) {
    // A zone names the interface that a link-local address is reached through, not whom it is.
    if (const std::size_t zone = address.find('%'); zone != std::string_view::npos && address.find(':') < zone) {
        address = address.substr(0, zone);
    }
    const std::string text(address);
    Bytes bytes{};
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) == 1) {
        // A client reached through NAT64 is the IPv4 address that it was translated from.
        if (std::equal(nat64Prefix.begin(), nat64Prefix.end(), bytes.begin())) {
            std::copy(mappedPrefix.begin(), mappedPrefix.end(), bytes.begin());
        }
        return bytes;
    }
    std::copy(mappedPrefix.begin(), mappedPrefix.end(), bytes.begin());
    if (inet_pton(AF_INET, text.c_str(), bytes.data() + 12) == 1) return bytes;
    return std::nullopt;
}

}  // namespace gabblo
