/*
 * Checks which addresses Url parses, the authority it builds from them and which hosts it takes
 * for loopback.
 */
#include <gtest/gtest.h>

#include "net/Url.h"

namespace gabblo {
namespace {

TEST(Url, AcceptsOnlyAbsoluteWebAddresses) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"http://example.org", "example.org:80", false},
        {"HTTPS://example.org/a?b", "example.org:443", false},
        {"http://127.8.0.1:5/", "127.8.0.1:5", true},
        {"http://[::1]:7", "[::1]:7", true},
        {"http://LocalHost", "LocalHost:80", true},
        {"http://127.0.0.1.example.org", "127.0.0.1.example.org:80", false},
    };
    // A missing port becomes 80 or 443 by scheme, and the host keeps its case. Any 127.x.x.x
    // address is loopback, but a name that merely begins with one is not.
    for (const auto& [text, authority, isLoopback] : cases) {
        EXPECT_EQ(Url::Parse(text).value().Authority(), authority);
        EXPECT_EQ(Url::Parse(text).value().IsLoopback(), isLoopback) << text;
    }
    // Ports end at 65535, so 99999 is refused.
    for (const char* text :
         {"", "/rooms", "example.org:80", "ws://a", "file:///a", "http://", "http://a:99999", "http://a\r\nb"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace gabblo
