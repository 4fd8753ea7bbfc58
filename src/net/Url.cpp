/*
 * Takes addresses apart with libcurl's parser and recognises those that mean this machine, whether
 * by name or by number.
 */
#include "net/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "base/Text.h"

namespace gabblo {
namespace {

std::string ReadPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // A NUL would end the C string early, and only the text before it would be parsed.
    if (text.find('\0') != text.npos || text.find("://") == text.npos) return std::nullopt;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;

    const std::string scheme = ReadPart(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;

    std::string host = ReadPart(parsed.get(), CURLUPART_HOST);
    // "[::1]" has five characters, of which the middle three remain: "::1".
    if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    return Url{.secure = scheme == "https",
               .host = std::move(host),
               .port = static_cast<std::uint16_t>(std::stoi(ReadPart(parsed.get(), CURLUPART_PORT))),
               .path = ReadPart(parsed.get(), CURLUPART_PATH)};
}

std::string Url::Authority() const {
    // Only an IPv6 host contains a colon. It gets its brackets back, as in "[::1]:80", to keep the
    // port apart.
    return host.find(':') == host.npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

bool Url::IsLoopback() const {
    return Text::EqualsIgnoreCase(host, "localhost") || IsLoopbackAddress(host);
}

bool IsLoopbackAddress(const std::string& address) {
    if (in_addr v4; inet_pton(AF_INET, address.c_str(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == IN_LOOPBACKNET;
    in6_addr v6;
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return false;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == IN_LOOPBACKNET);
}

}  // namespace gabblo
