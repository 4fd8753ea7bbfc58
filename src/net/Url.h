#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gabblo {

/// An absolute http or https address.
struct Url {
    bool secure = false;
    std::string host;  ///< an IPv6 address without its brackets
    std::uint16_t port = 80;
    std::string path = "/";  ///< without the query

    /// None for anything else: empty, relative, malformed, or of another scheme.
    static std::optional<Url> Parse(std::string_view text);

    /// "host:port", as in an address or a Host header.
    std::string Authority() const;

    bool IsLoopback() const;
};

/// Whether a numeric IPv4 or IPv6 address means this machine.
bool IsLoopbackAddress(const std::string& address);

}  // namespace gabblo
