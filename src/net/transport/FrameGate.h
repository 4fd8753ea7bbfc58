#pragma once

// Only for BeastLink.h.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include "net/transport/Link.h"

namespace gabblo {

/// The layer under a WebSocket stream that sees each frame's header as the bytes arrive, before the WebSocket does
/// anything with the frame: Beast answers a ping, and skips an empty fragment, within a read of its own and tells
/// nobody. Once counting, it reports each header, and while shut it hands up nothing past the frames let through and
/// reads nothing more, so that the peer's sending backs up in TCP, in the middle of a message too.
template <class Next>
class FrameGate {
public:
    using executor_type = typename Next::executor_type;
    using next_layer_type = Next;
    using Error = boost::system::error_code;

    template <class... Args>
    explicit FrameGate(Args&&... args) : next(std::forward<Args>(args)...), parking(next.get_executor()) {}

    executor_type get_executor() noexcept { return next.get_executor(); }
    Next& next_layer() { return next; }

    /// From now on; only while everything the peer has sent through the gate was whole frames. A frame that `report`
    /// refuses is not handed up, and shuts the gate.
    void Count(std::function<bool(Link::FrameKind)> report) { onHeader = std::move(report); }

    /// Open from the start.
    void SetOpen(bool isOn) {
        isOpen = isOn;
        if (isOn && !Unpark()) Serve();
    }

    /// Ends a read that the gate holds: once the socket is closed, nothing else would.
    void Cancel() {
        isCancelled = true;
        if (!Unpark() && waiting && !isFilling) Complete(boost::asio::error::operation_aborted, 0);
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return next.async_write_some(buffers, std::forward<Token>(token));
    }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(Error, std::size_t)>(
            [this](auto handler, const Buffers& into) {
                if (!onHeader) {
                    next.async_read_some(into, std::move(handler));
                    return;
                }
                wanted = boost::beast::buffers_front(into);
                waiting.emplace(std::move(handler));
                Serve();
            },
            token, buffers);
    }

private:
    struct Header {
        Link::FrameKind kind;
        std::uint64_t size;  ///< the whole frame's
    };

    /// Hands up what the frames reported allow, or else reads more, or else parks the read until the gate opens.
    void Serve() {
        if (!waiting || isFilling || isServing || isParked) return;
        if (isCancelled) return Complete(boost::asio::error::operation_aborted, 0);
        cleared += Scan(std::string_view(held).substr(cleared));
        if (cleared > 0) {
            const std::size_t size = std::min(cleared, wanted.size());
            std::memcpy(wanted.data(), held.data(), size);
            held.erase(0, size);
            cleared -= size;
            if (held.empty()) held = {};  // an idle link holds no buffer
            return Complete({}, size);
        }
        isOpen ? Fill() : Park();
    }

    // A waiting read is always held by an operation of the loop, never by the gate alone: the read's handler keeps its
    // link alive, and a loop that stops destroys only what it holds.
    void Park() {
        isParked = true;
        parking.expires_at(boost::asio::steady_timer::time_point::max());
        parking.async_wait([this, handler = TakeWaiting()](Error) mutable {
            isParked = false;
            waiting.emplace(std::move(handler));
            Serve();
        });
    }

    /// Whether a parked read was woken.
    bool Unpark() {
        if (!isParked) return false;
        parking.cancel();
        return true;
    }

    boost::asio::any_completion_handler<void(Error, std::size_t)> TakeWaiting() {
        auto handler = std::move(*waiting);
        waiting.reset();
        return handler;
    }

    void Fill() {
        isFilling = true;
        // Straight into the reader's buffer when nothing is held, as nearly always.
        const bool isDirect = held.empty();
        const std::size_t start = held.size();
        if (!isDirect) held.resize(start + wanted.size());
        const auto into = isDirect ? wanted : boost::asio::buffer(held.data() + start, wanted.size());
        next.async_read_some(into,
                             [this, isDirect, start, handler = TakeWaiting()](Error error, std::size_t size) mutable {
                                 isFilling = false;
                                 waiting.emplace(std::move(handler));
                                 if (!isDirect) held.resize(start + size);
                                 // Called from here, not posted, since this is no longer within the reader's call.
                                 if (error) return Complete(error, 0, true);
                                 if (!isDirect) return Serve();
                                 const std::string_view got(static_cast<const char*>(wanted.data()), size);
                                 const std::size_t passed = Scan(got);
                                 held.assign(got.substr(passed));
                                 if (passed > 0) return Complete({}, passed, true);
                                 Serve();
                             });
    }

    /// How much of `bytes` belongs to frames let through, reporting the headers that begin in it while open.
    std::size_t Scan(std::string_view bytes) {
        isServing = true;  // a report may open the gate again, which must not serve from within
        std::size_t at = 0;
        while (at < bytes.size()) {
            if (frameLeft > 0) {
                const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(frameLeft, bytes.size() - at));
                at += step;
                frameLeft -= step;
                continue;
            }
            const std::optional<Header> header = isOpen ? ReadHeader(bytes.substr(at)) : std::nullopt;
            if (!header) break;
            if (!onHeader(header->kind)) {
                isOpen = false;
                break;
            }
            frameLeft = header->size;
        }
        isServing = false;
        return at;
    }

    /// None until the whole header is there.
    static std::optional<Header> ReadHeader(std::string_view bytes) {
        if (bytes.size() < 2) return std::nullopt;
        const auto byte = [&](std::size_t i) -> std::uint8_t { return static_cast<std::uint8_t>(bytes[i]); };
        const unsigned shortLength = byte(1) & 0x7f;
        const std::size_t lengthBytes = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
        const std::size_t headerSize = 2 + lengthBytes + ((byte(1) & 0x80) != 0 ? 4 : 0);
        if (bytes.size() < headerSize) return std::nullopt;
        std::uint64_t length = lengthBytes == 0 ? shortLength : 0;
        for (std::size_t i = 0; i < lengthBytes; ++i) length = length << 8 | byte(2 + i);
        // WebSocket refuses one as long as that anyway; this only keeps the sum in range.
        length = std::min(length, std::numeric_limits<std::uint64_t>::max() / 2);
        using enum Link::FrameKind;
        const Link::FrameKind kinds[] = {Continuation, Data, Data, Data, Data, Data, Data, Data,
                                         Close,        Ping, Pong, Data, Data, Data, Data, Data};
        return Header{kinds[byte(0) & 0x0f], headerSize + length};
    }

    void Complete(Error error, std::size_t size, bool mayCall = false) {
        auto handler = TakeWaiting();
        if (mayCall) return std::move(handler)(error, size);
        boost::asio::post(next.get_executor(), boost::beast::bind_handler(std::move(handler), error, size));
    }

    Next next;
    std::function<bool(Link::FrameKind)> onHeader;  ///< none passes every read straight on
    bool isOpen = true;
    std::optional<boost::asio::any_completion_handler<void(Error, std::size_t)>> waiting;
    boost::asio::mutable_buffer wanted;  ///< the waiting read's
    std::string held;                    ///< read but not yet handed up
    std::size_t cleared = 0;             ///< of `held`, what belongs to frames let through
    std::uint64_t frameLeft = 0;         ///< of the frame let through last, what is yet to be scanned
    bool isFilling = false;
    bool isParked = false;
    bool isCancelled = false;
    boost::asio::basic_waitable_timer<std::chrono::steady_clock, boost::asio::wait_traits<std::chrono::steady_clock>,
                                      executor_type>
        parking;  ///< while parked, its wait holds the read
    bool isServing = false;
};

template <class Next>
void teardown(boost::beast::role_type role, FrameGate<Next>& gate, boost::system::error_code& error) {
    using boost::beast::teardown;
    using boost::beast::websocket::teardown;
    teardown(role, gate.next_layer(), error);
}

template <class Next, class Handler>
void async_teardown(boost::beast::role_type role, FrameGate<Next>& gate, Handler&& handler) {
    using boost::beast::async_teardown;
    using boost::beast::websocket::async_teardown;
    async_teardown(role, gate.next_layer(), std::forward<Handler>(handler));
}

}  // namespace gabblo
