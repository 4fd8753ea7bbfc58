#include "net/transport/Listener.h"

#include <cerrno>
#include <optional>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/Url.h"
#include "net/transport/BeastLink.h"

namespace gabblo {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

tcp::acceptor Bind(asio::io_context& context, const std::string& host, std::uint16_t port) {
    try {
        return {context, tcp::resolver(context).resolve(host, std::to_string(port)).begin()->endpoint()};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", Url{.host = host, .port = port}.Authority(),
                                             error.code().message()));
    }
}

http::response<http::string_body> ToResponse(HttpReply reply) {
    http::response<http::string_body> response;
    response.result(reply.status);
    response.keep_alive(false);
    response.set(http::field::cache_control, "no-store");
    if (!reply.body.empty()) {
        response.set(http::field::content_type, reply.contentType);
        response.body() = std::move(reply.body);
        response.prepare_payload();
    }
    return response;
}

}  // namespace

class Listener::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(EventLoop& loop, Options options)
        : loop(loop),
          options(std::move(options)),
          socket(Bind(loop.Context(), this->options.host, this->options.port)),
          room(loop.Context()) {
        if (this->options.linkLoops.empty()) this->options.linkLoops.push_back(&loop);
        socket.non_blocking(true);  // `AcceptOne` takes what is there and returns
    }

    static asio::awaitable<void> Run(std::shared_ptr<Acceptor> self) {
        // However it ends: every socket accepted has been handed to its link loop by then.
        const struct Ended {
            Acceptor& acceptor;
            ~Ended() {
                acceptor.hasEnded = true;
                Invoke(acceptor.whenEnded);
            }
        } ended{*self};
        while (self->socket.is_open()) {
            boost::system::error_code error;
            if (self->options.waitForRoom && self->options.waitForRoom([weak = std::weak_ptr(self)] {
                    if (const auto waiting = weak.lock()) waiting->room.cancel();
                })) {
                self->room.expires_at(asio::steady_timer::time_point::max());
                co_await self->room.async_wait(asio::redirect_error(use_awaitable, error));
                continue;
            }
            switch (self->AcceptOne()) {
                case Backlog::Empty:
                    // Only once none is left, since the port's readiness is reported once for each arrival.
                    co_await self->socket.async_wait(tcp::acceptor::wait_read,
                                                     asio::redirect_error(use_awaitable, error));
                    break;
                // One a turn, like everything else on the loop. Taking dials faster only moves the botnet's from the
                // kernel's backlog, where a surplus costs this thread nothing, to this thread.
                case Backlog::Left: co_await asio::post(self->loop.Context(), use_awaitable); break;
                case Backlog::Failed: {
                    // Out of file descriptors, most likely: trying again at once would spin.
                    asio::steady_timer pause(self->loop.Context(), 100ms);
                    co_await pause.async_wait(use_awaitable);
                    break;
                }
            }
        }
    }

    tcp::acceptor& Socket() { return socket; }

    /// Closes the port, and calls `then` once the accepting has ended.
    void Close(Action then) {
        whenEnded = std::move(then);
        socket.close();
        room.cancel();
        if (hasEnded) Invoke(whenEnded);
    }

private:
    using PlainLink = BeastLink<tcp::socket>;

    /// A head's turn: told by cancelling a timer that would otherwise never fire.
    struct Turn {
        explicit Turn(asio::io_context& context) : timer(context, asio::steady_timer::time_point::max()) {}

        void Tell(bool served) {
            isServed = served;
            timer.cancel();
        }

        asio::steady_timer timer;
        std::optional<bool> isServed;
    };

    enum class Backlog { Empty, Left, Failed };

    // A dial that `onConnect` refuses is closed as it came, a bare descriptor: it costs the system calls that accept
    // and close it, and no socket object, registration or coroutine.
    Backlog AcceptOne() {
        if (!socket.is_open()) return Backlog::Empty;
        tcp::endpoint peer;
        socklen_t size = static_cast<socklen_t>(peer.capacity());
        const int descriptor = accept4(socket.native_handle(), peer.data(), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return Backlog::Empty;
            // The peer gave up before it was taken, or a signal came: the next one may be fine.
            return errno == ECONNABORTED || errno == EINTR || errno == EPROTO ? Backlog::Left : Backlog::Failed;
        }
        peer.resize(size);
        const std::shared_ptr<Guest> guest = options.onConnect(peer.address().to_string());
        if (!guest) {
            close(descriptor);
            return Backlog::Left;
        }
        EventLoop& linkLoop = *options.linkLoops[nextLinkLoop++ % options.linkLoops.size()];
        tcp::socket opened(linkLoop.Context());
        boost::system::error_code error;
        opened.assign(peer.protocol(), descriptor, error);
        if (error) {
            close(descriptor);
            return Backlog::Left;
        }
        auto link = std::make_shared<PlainLink>(linkLoop, options.maxFrameBytes, OnOwnLoop(guest), std::move(opened));
        guest->close = [weak = std::weak_ptr(link), &linkLoop] {
            linkLoop.Post([weak] {
                if (const auto open = weak.lock()) open->Abort();
            });
        };
        asio::co_spawn(linkLoop.Context(), Serve(shared_from_this(), std::move(link), *guest, linkLoop),
                       asio::detached);
        return Backlog::Left;
    }

    // Any error ends this connection and nothing else. The link holds `guest`. On `linkLoop`, but for the owner's
    // callbacks.
    static asio::awaitable<void> Serve(std::shared_ptr<Acceptor> self, std::shared_ptr<PlainLink> link, Guest& guest,
                                       EventLoop& linkLoop) {
        const Subscription timeout =
            linkLoop.After(self->options.headTimeout, [stuck = link.get()] { stuck->Abort(); });
        tcp::socket& peer = boost::beast::get_lowest_layer(link->GetStream());
        peer.set_option(tcp::no_delay(true));

        if (self->options.awaitHead) {
            // Heard while the connection lives; a head that times out meanwhile fails once its turn comes.
            const auto headTurn = std::make_shared<Turn>(linkLoop.Context());
            self->options.awaitHead(guest, linkLoop, [weak = std::weak_ptr(headTurn)] {
                if (const auto waiting = weak.lock()) waiting->Tell(true);
            });
            if (!headTurn->isServed) co_await headTurn->timer.async_wait(asio::as_tuple(use_awaitable));
        }
        boost::beast::flat_buffer buffer;
        http::request<http::empty_body> request;
        co_await http::async_read(peer, buffer, request, use_awaitable);

        const std::string target(request.target());
        std::string forwardedFor;
        for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
            forwardedFor += (forwardedFor.empty() ? "" : ",") + std::string(field->value());
        }
        const bool isUpgrade = boost::beast::websocket::is_upgrade(request);
        // Told on the listener's loop, and heard on this one while it lives.
        const auto turn = std::make_shared<Turn>(linkLoop.Context());
        bool isWebSocket = false;
        std::optional<Guest::Turn> told;  // none once the listener has closed
        co_await self->OnLoop([&] {
            if (!self->socket.is_open()) return false;
            isWebSocket = isUpgrade && self->options.acceptsWebSocket(target);
            guest.serve = [weak = std::weak_ptr(turn), &linkLoop](bool isServed) {
                linkLoop.Post([weak, isServed] {
                    if (const auto waiting = weak.lock()) waiting->Tell(isServed);
                });
            };
            told = guest.OnHead(forwardedFor, isWebSocket);
            return true;
        });
        if (!told) co_return;
        bool isServed = *told == Guest::Turn::Now;
        if (*told == Guest::Turn::Later) {
            // Nothing is read meanwhile: a peer that becomes readable has hung up, or speaks out of turn.
            using namespace asio::experimental::awaitable_operators;
            if (!turn->isServed) {
                const auto woken = co_await (turn->timer.async_wait(asio::as_tuple(use_awaitable)) ||
                                             peer.async_wait(tcp::socket::wait_read, asio::as_tuple(use_awaitable)));
                if (woken.index() != 0 || !turn->isServed) co_return;
            }
            isServed = *turn->isServed;
        }

        std::optional<http::response<http::string_body>> answer;  // none goes on to the WebSocket
        const bool isOpen = co_await self->OnLoop([&] {
            if (!self->socket.is_open()) return false;
            if (!isServed) {
                answer = ToResponse({503, "Too many connections from one address\n"});
            } else if (!isWebSocket) {
                answer = ToResponse(request.method() == http::verb::get ? self->options.onGet(target)
                                                                        : HttpReply{405, "Only GET is served\n"});
            }
            return true;
        });
        if (!isOpen) co_return;
        if (answer) {
            co_await http::async_write(peer, *answer, use_awaitable);
            co_return;
        }
        co_await link->GetStream().async_accept(request, use_awaitable);
        link->CountFrames();  // the head was read beside the stream, which has seen nothing but frames since
        co_await self->OnLoop([&] {
            if (self->socket.is_open()) self->options.onWebSocket(link, guest, linkLoop);
            return true;
        });
    }

    /// Runs `call` on the listener's loop, from a connection's, and goes on where it was.
    template <class Call>
    asio::awaitable<bool> OnLoop(Call call) {
        co_return co_await asio::co_spawn(
            loop.Context(), [&]() -> asio::awaitable<bool> { co_return call(); }, use_awaitable);
    }

    /// A handle that gives `guest` back to the listener's loop, whichever thread lets go of it last.
    std::shared_ptr<void> OnOwnLoop(std::shared_ptr<Guest> guest) {
        return {guest.get(), [guest, &loop = loop](void*) mutable { loop.Post([guest = std::move(guest)] {}); }};
    }

    EventLoop& loop;
    Options options;
    tcp::acceptor socket;
    asio::steady_timer room;  ///< cancelled once a dial could be taken
    std::size_t nextLinkLoop = 0;
    bool hasEnded = false;
    Action whenEnded;
};

Listener::Listener(EventLoop& loop, Options options)
    : acceptor(std::make_shared<Acceptor>(loop, std::move(options))), port(acceptor->Socket().local_endpoint().port()) {
    asio::co_spawn(loop.Context(), Acceptor::Run(acceptor), asio::detached);
}

void Listener::Close(Action then) {
    acceptor->Close(std::move(then));
}

}  // namespace gabblo
