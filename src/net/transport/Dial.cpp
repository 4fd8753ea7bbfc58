/*
 * Opens a WebSocket as a coroutine on the loop: TCP connect, TLS handshake if the URL is secure,
 * then the WebSocket handshake. Dial picks the stream type and Start launches Connect, which owns
 * its copies of the options and the callback while it is suspended. Every failure inside Connect
 * ends in `onDone` with a null link and a reason.
 */
#include "net/transport/Dial.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "net/transport/BeastLink.h"

namespace gabblo {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using asio::use_awaitable;
using asio::ip::tcp;
using TlsStream = ssl::stream<tcp::socket>;

// Must run before the TLS handshake, which is what applies these settings. The roots go into the
// context, which Dial creates afresh for each secure connection, so other connections keep theirs.
void RequirePeer(TlsStream& stream, const DialOptions& options) {
    SSL* session = stream.native_handle();
    SSL_CTX* context = SSL_get_SSL_CTX(session);
    const char* host = options.url.host.c_str();

    const bool hasRoots = options.trustedCertificates.empty()
                              ? SSL_CTX_set_default_verify_paths(context)
                              : SSL_CTX_load_verify_file(context, options.trustedCertificates.c_str());
    // The first call succeeds only if the host is a literal IP address, which is then matched
    // against the certificate. Otherwise the host is a name, to be matched and also sent to the
    // server, so that one serving several names can choose its certificate.
    const bool hasName = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host) ||
                         (SSL_set1_host(session, host) && SSL_set_tlsext_host_name(session, host));
    if (!hasRoots || !hasName || !SSL_set_min_proto_version(session, TLS1_2_VERSION)) {
        throw std::runtime_error("cannot set up certificate verification");
    }
    stream.set_verify_mode(ssl::verify_peer);
}

template <class Transport>
asio::awaitable<void> Connect(std::shared_ptr<BeastLink<Transport>> link, DialOptions options, DialDone onDone) {
    try {
        auto& stream = link->GetStream();
        tcp::socket& socket = boost::beast::get_lowest_layer(stream);
        std::vector<tcp::endpoint> endpoints;
        endpoints.reserve(options.addresses.size());
        for (const std::string& address : options.addresses) {
            endpoints.emplace_back(asio::ip::make_address(address), options.url.port);
        }
        if (options.localAddress.empty()) {
            co_await asio::async_connect(socket, endpoints, use_awaitable);
        } else {
            // Trying a list opens a socket afresh for each address, which would lose the binding.
            const tcp::endpoint local(asio::ip::make_address(options.localAddress), 0);
            socket.open(local.protocol());
            socket.bind(local);
            // An empty list makes `at` throw, which the second handler below reports like other
            // failures.
            co_await socket.async_connect(endpoints.at(0), use_awaitable);
        }
        // Small frames go out at once instead of waiting for earlier data to be acknowledged.
        socket.set_option(tcp::no_delay(true));
        if constexpr (std::is_same_v<Transport, TlsStream>) {
            // The first `next_layer` is the frame gate, the second the TLS stream.
            RequirePeer(stream.next_layer().next_layer(), options);
            co_await stream.next_layer().next_layer().async_handshake(ssl::stream_base::client, use_awaitable);
        }
        // Has to be set before the handshake, which builds the request and passes it through this
        // function.
        stream.set_option(boost::beast::websocket::stream_base::decorator(
            [headers = options.headers](boost::beast::websocket::request_type& request) {
                for (const auto& [name, value] : headers) request.insert(name, value);
            }));
        co_await stream.async_handshake(options.url.Authority(), options.url.path, use_awaitable);
    } catch (const boost::system::system_error& error) {
        co_return onDone(nullptr, error.code().message());
    } catch (const std::exception& error) {
        co_return onDone(nullptr, error.what());
    }
    // Outside the try block, so that an exception from the callback does not lead to a second call
    // with an error.
    onDone(link, {});
}

template <class Transport>
Action Start(EventLoop& loop, std::shared_ptr<BeastLink<Transport>> link, DialOptions options, DialDone onDone) {
    asio::co_spawn(loop.Context(), Connect(link, std::move(options), std::move(onDone)), asio::detached);
    // Posted, so that it cannot overtake the start above and close a socket that is not open yet.
    return [&loop, weak = std::weak_ptr(link)] {
        loop.Post([weak] {
            if (const auto link = weak.lock()) link->Abort();
        });
    };
}

}  // namespace

Action Dial(EventLoop& loop, DialOptions options, DialDone onDone) {
    if (!options.url.secure) {
        auto link = std::make_shared<BeastLink<tcp::socket>>(loop, options.maxFrameBytes, nullptr, loop.Context());
        return Start(loop, std::move(link), std::move(options), std::move(onDone));
    }
    const auto tls = std::make_shared<ssl::context>(ssl::context::tls_client);
    // The context is also passed as the link's tag, which keeps it alive as long as the stream
    // that uses it.
    auto link = std::make_shared<BeastLink<TlsStream>>(loop, options.maxFrameBytes, tls, loop.Context(), *tls);
    return Start(loop, std::move(link), std::move(options), std::move(onDone));
}

}  // namespace gabblo
