#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "base/Json.h"
#include "base/Random.h"
#include "net/SystemNetwork.h"
#include "net/Url.h"
#include "net/transport/EventLoop.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomConfig.h"
#include "server/FileLimit.h"
#include "server/rooms/RoomContent.h"
#include "voice/OpusVoice.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;
using Seconds = std::chrono::duration<double>;

constexpr int rounds = 3;

struct Take {
    std::vector<std::uint8_t> clip;
    double seconds;
};

/// What the rooms share. Once they play, only the network's thread touches it.
struct Load {
    std::string url;
    std::map<std::string, Take> takes;      ///< by sound id
    std::vector<std::uint8_t> largestTake;  ///< as long as the game records, as large as the server takes
    std::vector<double> revealDelays;
    int playersLeft = 0;
    // Rooms stopped, by the first thing that stopped each.
    int refused = 0;  ///< a request or a connection refused
    int refusedConnections = 0;
    int connectionsTimedOut = 0;     ///< of those, unanswered for the client's 10 s
    std::map<int, int> refusedWith;  ///< requests, by the error that refused them
    int dropped = 0;                 ///< a connection that the server closed, or broke
    int incomplete = 0;              ///< a reveal without every seat's take
    int roomsStopped = 0;
    double slowestAnswer = 0;  ///< in seconds, from sending a request to reading its acknowledgement
    int answersOverASecond = 0;
    double slowestConnection = 0;   ///< from dialling to having joined
    std::size_t largestReveal = 0;  ///< as JSON, which is about what crosses the line
    // The players on slow lines, whose figures are their own: their reveals and answers wait behind their line.
    int slowReaders = 0;
    int slowReadersDropped = 0;  ///< a room stopped because the server closed a slow reader's connection
    int slowReadersDone = 0;     ///< that played their match to the end
    std::promise<void> done;

    void Finish(int players) {
        if (playersLeft > 0 && (playersLeft -= players) == 0) done.set_value();
    }

    void Answered(double seconds) {
        slowestAnswer = std::max(slowestAnswer, seconds);
        if (seconds > 1) ++answersOverASecond;
    }
};

/// Four clients that play one match at the game's pace.
class Room {
public:
    /// Its players connect from `address`, as a family behind one router would; its last guest through
    /// `slowLineUrl`, as a player on a poor line, unless that is empty.
    Room(Network& network, Load& load, std::string address, std::string slowLineUrl = {})
        : network(network), load(load), address(std::move(address)), slowLineUrl(std::move(slowLineUrl)) {
        if (!this->slowLineUrl.empty()) ++load.slowReaders;
    }

    void Open() {
        Connect(0, [this] {
            Request(0, RoomCommand::CreateRoom,
                    {{"profile", profile}, {"config", RoomConfig{.rounds = rounds}.ToJson()}},
                    [this](const Json& room) { Invite(room["code"]); });
        });
    }

private:
    void Invite(const std::string& code) {
        for (int guest = 1; guest < maxRoomSeats; ++guest) {
            Connect(guest, [this, guest, code] {
                Request(guest, RoomCommand::JoinRoom, {{"profile", profile}, {"code", code}});
                Request(guest, RoomCommand::SetReady, {{"ready", true}}, [this](const Json&) {
                    if (++readyGuests == maxRoomSeats - 1) Request(0, RoomCommand::StartMatch, nullptr);
                });
            });
        }
    }

    bool IsSlowReader(int player) const { return player == maxRoomSeats - 1 && !slowLineUrl.empty(); }

    void Connect(int player, Action onConnect) {
        const double dialled = SteadySeconds();
        sockets[player] =
            network.CreateSocket({.url = IsSlowReader(player) ? slowLineUrl : load.url, .localAddress = address});
        sockets[player]->Open({.onConnect =
                                   [this, player, dialled, onConnect = std::move(onConnect)] {
                                       if (!IsSlowReader(player)) {
                                           load.slowestConnection =
                                               std::max(load.slowestConnection, SteadySeconds() - dialled);
                                       }
                                       onConnect();
                                   },
                               .onEvent = [this, player](const auto&, const Json& push) { OnPush(player, push); },
                               .onConnectError =
                                   [this](const std::string& why) {
                                       if (!Stop(load.refused)) return;
                                       ++load.refusedConnections;
                                       if (why == "timeout") ++load.connectionsTimedOut;
                                   },
                               .onError = [this, player](const auto&) { Dropped(player); },
                               .onDisconnect = [this, player] { Dropped(player); }});
    }

    void Dropped(int player) { Stop(IsSlowReader(player) ? load.slowReadersDropped : load.dropped); }

    /// A room whose player is refused or dropped cannot play on, so its players leave as real ones would, and the
    /// other rooms play on. `cause` is the count that says why; false when it had stopped or ended already.
    bool Stop(int& cause) {
        if (stopped || playersDone == maxRoomSeats) return false;
        stopped = true;
        ++cause;
        ++load.roomsStopped;
        load.Finish(maxRoomSeats - playersDone);
        // Not from within a socket's own handler.
        After(0, [this] {
            for (auto& socket : sockets) socket.reset();
        });
        return true;
    }

    void OnPush(int player, const Json& push) {
        if (stopped) return;
        const auto command = push["cmd"].get<RoomCommand>();
        const int round = GetInt(push["data"], "round", 0);
        if (command == RoomCommand::MatchStart) {
            LoadRound(player, 1, 2);
        } else if (command == RoomCommand::RoundPrepare) {
            take = &load.takes.at(push["data"]["soundId"]);
            After(8 + 2 * take->seconds + Random::Range(0.0f, 0.05f), [this, player, round] { Submit(player, round); });
        } else if (command == RoomCommand::RoundReveal) {
            if (!IsSlowReader(player)) load.revealDelays.push_back(SteadySeconds() - lastSubmission);
            if (player == 0) load.largestReveal = std::max(load.largestReveal, push.dump().size());
            if (GetDict(push["data"], "clips").size() != maxRoomSeats) {
                Stop(load.incomplete);
                return;
            }
            if (round == rounds) {
                if (IsSlowReader(player)) ++load.slowReadersDone;
                ++playersDone;
                return load.Finish(1);
            }
            LoadRound(player, round + 1, 2 + maxRoomSeats * (take->seconds + 4));
        }
    }

    void LoadRound(int player, int round, double delay) {
        After(delay, [this, player, round] { Request(player, RoomCommand::RoundLoaded, {{"round", round}}); });
    }

    void Submit(int player, int round) {
        lastSubmission = SteadySeconds();
        Request(player, RoomCommand::SubmitClip, {{"round", round}}, {}, take->clip);
    }

    void Request(int player, RoomCommand command, Json data, SocketClient::Ack onOk = {},
                 std::optional<std::vector<std::uint8_t>> clip = {}) {
        if (stopped) return;
        sockets[player]->Emit(roomRequestEvent, BuildEnvelope(command, std::move(data)), std::move(clip),
                              [this, player, onOk, asked = SteadySeconds()](const Json& ack) {
                                  if (!IsSlowReader(player)) load.Answered(SteadySeconds() - asked);
                                  if (stopped) return;
                                  const int error = GetInt(ack, "err", 1);
                                  if (error != 0 && Stop(load.refused)) ++load.refusedWith[error];
                                  if (stopped) return;
                                  Invoke(onOk, GetDict(ack, "data"));
                              });
    }

    void After(double seconds, Action action) { network.StartTimer(Seconds(seconds), std::move(action)).Detach(); }

    Network& network;
    Load& load;
    const std::string address;
    const std::string slowLineUrl;
    const Json profile = BuildProfile("Player", "Char_1", "1.0.0");
    std::array<std::unique_ptr<SocketClient>, maxRoomSeats> sockets;
    int readyGuests = 0;
    int playersDone = 0;
    bool stopped = false;
    const Take* take = nullptr;
    double lastSubmission = 0;
};

/// The cores that this process may run on.
std::vector<int> OwnCores() {
    cpu_set_t cpus;
    sched_getaffinity(0, sizeof cpus, &cpus);
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &cpus)) cores.push_back(core);
    }
    return cores;
}

/// Keeps `set` for the calling thread alone.
void PinThisThread(const cpu_set_t& set) {
    sched_setaffinity(0, sizeof set, &set);
}

/// Shares this process's cores out while it lives: the last `count` to the server, the first to the honest players,
/// and the others to the attackers, so that a figure is the server's and not its clients'. The calling thread keeps
/// the attackers', as do the threads that it starts.
class CoresLeftToServer {
public:
    explicit CoresLeftToServer(int count) : cores(OwnCores()) {
        if (std::ssize(cores) < count + 2) throw std::runtime_error("fewer cores than the server's and two more");
        honest = Set(0, 1);
        attackers = Set(1, cores.size() - count);
        server = Set(cores.size() - count, cores.size());
        PinThisThread(attackers);
    }
    ~CoresLeftToServer() { PinThisThread(Set(0, cores.size())); }

    const cpu_set_t& Honest() const { return honest; }
    const cpu_set_t& Server() const { return server; }

    /// Which cores each side has, as `taskset` would write them.
    std::string Label() const {
        const std::size_t count = CPU_COUNT(&server);
        return fmt::format("server on {}, honest players on {}, attackers on {}", List(cores.size() - count, count),
                           List(0, 1), List(1, cores.size() - count - 1));
    }

private:
    cpu_set_t Set(std::size_t from, std::size_t to) const {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (std::size_t i = from; i < to; ++i) CPU_SET(cores[i], &set);
        return set;
    }

    std::string List(std::size_t from, std::size_t count) const {
        if (count == 1) return std::to_string(cores[from]);
        return fmt::format("{}-{}", cores[from], cores[from + count - 1]);
    }

    std::vector<int> cores;
    cpu_set_t honest;
    cpu_set_t attackers;
    cpu_set_t server;
};

/// Every client's loopback address: the `index`th of the block 127.`block`.0.0/16, 250 to a /24. The honest rooms'
/// are block 1, the botnet's 2, its pairs' 3.
std::string LoopbackAddress(int block, int index) {
    return fmt::format("127.{}.{}.{}", block, index / 250, index % 250 + 1);
}

sockaddr_in IPv4(const std::string& address, int port = 0) {
    sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

/// Begins a TCP connection by hand, for what a client library would not send, and does not wait for it: the
/// descriptor is non-blocking. `receiveBuffer` of 0 keeps the system's.
int DialBare(const sockaddr_in& local, const sockaddr_in& remote, int receiveBuffer = 0) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (receiveBuffer > 0) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    connect(descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
    return descriptor;
}

/// The head that asks `authority` for a WebSocket, as the game's client sends it.
std::string WebSocketHead(const std::string& authority) {
    return fmt::format(
        "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        authority);
}

/// A client's WebSocket frame of `payload` (under 126 bytes), after its first byte (FIN and opcode), masked with a
/// key of zeros, which leaves the payload as it is.
std::string MaskedFrame(char first, std::string_view payload = {}) {
    return std::string{first, static_cast<char>(0x80 | payload.size())} + std::string(4, '\0') + std::string(payload);
}

/// A player's line that brings the server's output at `bytesPerSecond` into a receive buffer as small as the kernel
/// allows, as a poor line would: a relay on loopback that the player dials, and that dials the server from the
/// player's address. What the player sends goes straight on. It serves one connection, and closes the player's when
/// the server closes its own.
class SlowLine {
public:
    /// Its thread runs on `cores`.
    SlowLine(const std::string& serverUrl, const std::string& address, int bytesPerSecond, const cpu_set_t& cores)
        : server(Url::Parse(serverUrl).value()),
          local(IPv4(address)),
          bytesPerSecond(bytesPerSecond),
          listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in at = IPv4("127.0.0.1");
        socklen_t length = sizeof at;
        bind(listener, reinterpret_cast<sockaddr*>(&at), length);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length);
        url = fmt::format("http://127.0.0.1:{}", ntohs(at.sin_port));
        thread = std::jthread([this, cores](std::stop_token stop) {
            PinThisThread(cores);
            Relay(stop);
        });
    }
    ~SlowLine() {
        thread.request_stop();
        thread.join();
        close(listener);
    }

    /// Where the player dials.
    const std::string& PlayerUrl() const { return url; }

private:
    void Relay(std::stop_token stop) {
        pollfd accepting{.fd = listener, .events = POLLIN};
        while (!stop.stop_requested() && poll(&accepting, 1, 50) == 0) continue;
        if (stop.stop_requested()) return;
        const int player = accept(listener, nullptr, nullptr);
        const int remote = DialBare(local, IPv4(server.host, server.port), 1024);
        pollfd connecting{.fd = remote, .events = POLLOUT};
        poll(&connecting, 1, 5000);
        // The server's side is read only on the ticks, which also find it closed.
        std::array<pollfd, 2> ends{pollfd{.fd = player, .events = POLLIN}, pollfd{.fd = remote}};
        std::array<char, 65536> buffer;
        using Clock = std::chrono::steady_clock;
        for (Clock::time_point tick = Clock::now(); !stop.stop_requested();) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(tick - Clock::now());
            poll(ends.data(), ends.size(), static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, 50)));
            // The player's side is read at once, and what it sends goes on whole.
            if (ends[0].revents != 0) {
                const ssize_t count = recv(player, buffer.data(), buffer.size(), 0);
                if (count <= 0 || !SendAll(remote, {buffer.data(), static_cast<std::size_t>(count)})) break;
            }
            if (Clock::now() < tick) continue;
            tick += std::chrono::milliseconds(100);
            const ssize_t count = recv(remote, buffer.data(), bytesPerSecond / 10, MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != ENOTCONN) ||
                (count > 0 && !SendAll(player, {buffer.data(), static_cast<std::size_t>(count)}))) {
                break;
            }
        }
        close(remote);
        close(player);
    }

    static bool SendAll(int descriptor, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EAGAIN) {
                pollfd writable{.fd = descriptor, .events = POLLOUT};
                poll(&writable, 1, 100);
                continue;
            }
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    const Url server;
    const sockaddr_in local;
    const int bytesPerSecond;
    const int listener;
    std::string url;
    std::jthread thread;  ///< last, so that it starts once the rest is there and stops first
};

/// One address that tries each way of shutting the others out in turn, from threads of its own.

class Attacker {
public:
    static constexpr std::string_view address = "127.0.0.2";
    static constexpr int attackCount = 4;

    /// Starts at once and runs each attack for `secondsEach`.
    Attacker(std::string url, double secondsEach)
        : url(std::move(url)), secondsEach(secondsEach), thread([this](std::stop_token stop) { Run(stop); }) {}

    /// What it did and what came of it.
    struct Tally {
        std::atomic<int> connections = 0;         ///< WebSockets that the server took
        std::atomic<int> connectionsRefused = 0;  ///< and bare ones that it closed
        std::atomic<int> requests = 0;
        std::atomic<int> requestsRefused = 0;
        std::atomic<int> walkIns = 0;  ///< rooms joined by a guessed code
    };

    const Tally& Counts() const { return tally; }

private:
    using Clock = std::chrono::steady_clock;

    void Run(std::stop_token stop) {
        using Attack = void (Attacker::*)(SystemNetwork&, std::stop_token, Clock::time_point, int);
        const Attack attacks[attackCount] = {&Attacker::HangUpOnBots, &Attacker::Search, &Attacker::HoldIdleConnections,
                                             &Attacker::Guess};
        for (const Attack attack : attacks) {
            const Clock::time_point end =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(secondsEach));
            SystemNetwork network({});
            if (attack == &Attacker::HoldIdleConnections) {
                HoldIdleConnections(network, stop, end, 0);
                continue;
            }
            // As many at once as an address may hold connections.
            std::vector<std::jthread> threads;
            for (int i = 0; i < 64; ++i) threads.emplace_back([&, i] { (this->*attack)(network, stop, end, i); });
        }
    }

    /// A socket whose pushes and end can be waited for.
    struct Line {
        std::unique_ptr<SocketClient> socket;
        std::shared_ptr<std::promise<bool>> connected = std::make_shared<std::promise<bool>>();
        std::shared_ptr<std::promise<void>> matchStarted = std::make_shared<std::promise<void>>();
    };

    std::optional<Line> Dial(SystemNetwork& network) {
        Line line{network.CreateSocket({.url = url, .localAddress = std::string(address)})};
        const auto once = std::make_shared<std::once_flag>();
        const auto answer = [once, connected = line.connected](bool value) {
            std::call_once(*once, [&] { connected->set_value(value); });
        };
        const auto started = std::make_shared<std::once_flag>();
        line.socket->Open({.onConnect = [answer] { answer(true); },
                           .onEvent =
                               [started, matchStarted = line.matchStarted](const auto&, const Json& push) {
                                   if (push["cmd"] == RoomCommand::MatchStart) {
                                       std::call_once(*started, [&] { matchStarted->set_value(); });
                                   }
                               },
                           .onConnectError = [answer](const auto&) { answer(false); },
                           .onError = [answer](const auto&) { answer(false); },
                           .onDisconnect = [answer] { answer(false); }});
        std::future<bool> connected = line.connected->get_future();
        if (connected.wait_for(std::chrono::seconds(5)) != std::future_status::ready || !connected.get()) {
            ++tally.connectionsRefused;
            // Refused: a real attacker would try again at once, but that only measures how fast it can dial.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return std::nullopt;
        }
        ++tally.connections;
        return line;
    }

    RoomError Ask(SocketClient& socket, RoomCommand command, Json data) {
        const RoomError answer = AskOnce(socket, command, std::move(data));
        ++tally.requests;
        if (answer != RoomError::Ok) ++tally.requestsRefused;
        return answer;
    }

    static RoomError AskOnce(SocketClient& socket, RoomCommand command, Json data) {
        const auto answer = std::make_shared<std::promise<RoomError>>();
        std::future<RoomError> answered = answer->get_future();
        socket.Emit(roomRequestEvent, BuildEnvelope(command, std::move(data)), {},
                    [answer](const Json& ack) { answer->set_value(static_cast<RoomError>(GetInt(ack, "err", 1))); });
        if (answered.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return RoomError::Timeout;
        return answered.get();
    }

    // Starts a match against a bot and hangs up on it.
    void HangUpOnBots(SystemNetwork& network, std::stop_token stop, Clock::time_point end, int) {
        while (!stop.stop_requested() && Clock::now() < end) {
            std::optional<Line> line = Dial(network);
            if (!line) continue;
            if (Ask(*line->socket, RoomCommand::FindMatch, {{"profile", BuildProfile("Eve", "Char_1", "1.0.0")}}) ==
                RoomError::Ok) {
                line->matchStarted->get_future().wait_until(end);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }

    // Searches that nobody can join, each of its own release.
    void Search(SystemNetwork& network, std::stop_token stop, Clock::time_point end, int index) {
        const Json profile = BuildProfile("Eve", "Char_1", std::to_string(index + 2) + ".0");
        while (!stop.stop_requested() && Clock::now() < end) {
            std::optional<Line> line = Dial(network);
            if (!line) continue;
            while (Clock::now() < end &&
                   Ask(*line->socket, RoomCommand::FindMatch, {{"profile", profile}}) != RoomError::Ok) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            line->matchStarted->get_future().wait_until(end);
        }
    }

    // Guesses room codes, dialling again before its requests run short.
    void Guess(SystemNetwork& network, std::stop_token stop, Clock::time_point end, int) {
        const Json profile = BuildProfile("Eve", "Char_1", "1.0.0");
        while (!stop.stop_requested() && Clock::now() < end) {
            std::optional<Line> line = Dial(network);
            if (!line) continue;
            for (int i = 0; i < 40; ++i) {
                constexpr std::string_view alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
                std::string code(roomCodeLength, ' ');
                for (char& c : code) c = Random::Pick(alphabet);
                if (Ask(*line->socket, RoomCommand::JoinRoom, {{"code", code}, {"profile", profile}}) ==
                    RoomError::Ok) {
                    ++tally.walkIns;
                }
            }
        }
    }

    // Keeps 4,100 TCP connections open, or tries to, dialling again each that the server closes.
    void HoldIdleConnections(SystemNetwork&, std::stop_token stop, Clock::time_point end, int) {
        const Url server = Url::Parse(url).value();
        const sockaddr_in local = IPv4(std::string(address));
        const sockaddr_in remote = IPv4(server.host, server.port);
        const auto open = [&] { return pollfd{.fd = DialBare(local, remote), .events = POLLIN}; };

        std::vector<pollfd> connections(4100);
        for (pollfd& connection : connections) connection = open();

        while (!stop.stop_requested() && Clock::now() < end) {
            poll(connections.data(), connections.size(), 20);
            for (pollfd& connection : connections) {
                if (connection.revents == 0) continue;
                char byte;
                if (recv(connection.fd, &byte, 1, 0) > 0) continue;
                // Closed by the server, or never let in.
                ++tally.connectionsRefused;
                close(connection.fd);
                connection = open();
            }
        }
        for (const pollfd& connection : connections) close(connection.fd);
    }

    const std::string url;
    const double secondsEach;
    Tally tally;
    std::jthread thread;  ///< last, so that it starts once the rest is there and stops first
};

/// Which of its attacks the botnet runs.
enum class Attacks {
    All,
    /// Only those on the work that the server does besides places and requests: takes scored, frames of every kind,
    /// right-token resumes and heads awaited. A quicker look at what they cost.
    Work,
};

/// Many addresses, each running every attack at once within what the server lets one address hold: lobbies that its
/// own connections fill, a match of its own seats played as fast as the server lets it with the largest takes,
/// searches that nobody can join, matches against a bot that it hangs up on, request bursts at the limit, guesses at
/// room codes, right-token resumes, idle connections, and connections dialled by hand (`Bare`). Each address of the
/// botnet is 127.2.x.y; the /64's are 2001:db8:64:64::N, named by `X-Forwarded-For` from the proxy 127.0.0.9.
/// Besides, pairs of addresses at 127.3.x.y hold as many rooms as they may in two-seat matches that they hang up on.
/// Everything that the server closes or refuses is tried again a second or so later. It runs on the cores of the
/// thread that makes it, until it is destroyed.
class Botnet {
public:
    static constexpr std::string_view proxy = "127.0.0.9";
    static constexpr int addressesOfTheSixtyFour = 16;
    static constexpr int pairs = 1000;

    /// What it did and what came of it.
    struct Tally {
        std::atomic<int> connections = 0;         ///< WebSockets that the server took
        std::atomic<int> connectionsRefused = 0;  ///< and ones that it refused or that timed out
        std::atomic<int> evicted = 0;             ///< taken, then closed by the server
        std::atomic<int> requests = 0;
        std::atomic<int> requestsRefused = 0;
        std::atomic<int> roomsTaken = 0;  ///< lobbies created and searches begun
        std::atomic<int> roomsHeld = 0;   ///< lobbies and searches on open connections now
        std::atomic<int> roomsHeldPeak = 0;
        std::atomic<int> hungUp = 0;  ///< matches that it hung up on, which the server keeps for their players
        std::atomic<int> walkIns = 0;
        std::atomic<int> slowClosed = 0;     ///< slow connections that the server closed
        std::atomic<int> pairedMatches = 0;  ///< matches that a pair of addresses started and hung up on
        std::atomic<int> resumes = 0;        ///< of its own seats, with the right token
        std::atomic<int> resumesRefused = 0;
        std::atomic<int> chatter = 0;      ///< frames sent at the frame limit
        std::atomic<int> churned = 0;      ///< connections hung up as soon as they were taken
        std::atomic<int> deafDropped = 0;  ///< guests that never read, closed by the server
        std::atomic<int> ownMatches = 0;   ///< of its own seats, played to the end
        std::atomic<int> takes = 0;        ///< submitted in them
        std::atomic<int> takesRefused = 0;
        std::atomic<std::int64_t> pings = 0;  ///< WebSocket pings sent
        std::atomic<int> pingersCut = 0;      ///< their connections, closed by the server
        std::atomic<std::int64_t> fragments = 0;
        std::atomic<int> fragmentersCut = 0;
        std::atomic<std::int64_t> fragmentsBeforeCut = 0;  ///< the most that one connection had sent when it was closed

        void Hold(int change) {
            const int now = roomsHeld += change;
            int peak = roomsHeldPeak;
            while (now > peak && !roomsHeldPeak.compare_exchange_weak(peak, now)) continue;
        }
    };

    /// `take` is what its own matches submit each round. `tally` outlives it, so that it is read once the botnet has
    /// stopped: the server's end would otherwise count as closing every connection.
    Botnet(std::string url, int addresses, int sixtyFour, Attacks attacks, std::vector<std::uint8_t> take,
           Tally& tally);

    static void Report(const Tally& tally, benchmark::State& state);

private:
    class Address;
    class Pair;
    void HoldBareConnections(std::stop_token stop, const std::vector<std::string>& addresses, Attacks attacks);

    const std::string url;
    const std::vector<std::uint8_t> take;
    Tally& tally;
    std::vector<std::unique_ptr<Address>> members;
    std::vector<std::unique_ptr<Pair>> pairsOfAddresses;
    std::vector<std::unique_ptr<SystemNetwork>> networks;  ///< after the members, so that they stop first
    std::jthread bare;                                     ///< last, so that it stops first of all
};

/// One address of the botnet, on its network's thread.
class Botnet::Address {
public:
    struct Who {
        std::string localAddress;
        std::string forwardedFor;  ///< none when it is not behind the proxy
        int index;                 ///< gives its searches releases of their own
    };

    /// `take` outlives it.
    Address(Network& network, Tally& tally, std::string url, Who who, const std::vector<std::uint8_t>& take)
        : network(network), tally(tally), url(std::move(url)), who(std::move(who)), take(take) {}

    void Start(Attacks which) {
        static constexpr Attack attacks[] = {
            {&Address::OpenLobbies, false},
            {&Address::PlayOwnMatch, true},
            {&Address::StartSearches, false},
            {&Address::HoldIdle, false},
            {&Address::StartChurn, false},
            {&Address::StartResumeFlood, true},
            {&Address::StartBurstsAndGuesses, false},
        };
        for (const Attack& attack : attacks) {
            if (which == Attacks::All || attack.isOnWork) (this->*attack.start)();
        }
    }

private:
    static constexpr double retry = 1;

    struct Attack {
        void (Address::*start)();
        bool isOnWork;  ///< one of `Attacks::Work`
    };

    /// A push's command and data.
    using Push = std::function<void(RoomCommand, const Json& data)>;

    struct Line {
        std::unique_ptr<SocketClient> socket;
        int generation = 0;  ///< of its socket, so that what was meant for an old one is dropped
        bool holds = false;  ///< a lobby or a search
        Action begin;        ///< once connected
        Action onDrop;       ///< once refused or closed by the server; none dials again after a second
        Push onPush;         ///< none hangs up on a match's start and ignores the rest
        bool chatters =
            true;  ///< sends frames at the frame limit besides; a seat of its own match spends them on takes
    };

    void OpenLobbies() {
        for (std::array<Line, maxRoomSeats>& lobby : lobbies) OpenLobby(lobby);
    }

    void StartSearches() {
        for (int i = 0; i < std::ssize(searches); ++i) {
            Dial(searches[i], [this, i] { Search(searches[i], 1 + i, true); });
        }
        for (int i = 0; i < std::ssize(hangUps); ++i) {
            Dial(hangUps[i], [this, i] { Search(hangUps[i], 1 + std::ssize(searches) + i, false); });
        }
    }

    void HoldIdle() {
        for (Line& line : idle) Dial(line, [] {});
    }

    void StartChurn() {
        for (Line& line : churn) Churn(line);
    }

    void StartResumeFlood() {
        Dial(resumer, [this] { Search(resumer, 1 + std::ssize(searches) + std::ssize(hangUps), false); });
        resumer.onPush = [this](RoomCommand command, const Json& data) {
            if (command == RoomCommand::MatchStart) ResumeFlood(data);
        };
    }

    // Once its rooms are taken, so that the bursts meet an address that holds its share.
    void StartBurstsAndGuesses() {
        After(5, [this] {
            for (Line& line : bursts) Dial(line, [this, &line] { Burst(line, 40); });
            Dial(guesser, [this] { Guess(10); });
        });
    }

    using Answer = std::function<void(RoomError, const Json& data)>;

    void Dial(Line& line, Action begin, Action onDrop = {}) {
        line.begin = std::move(begin);
        line.onDrop = std::move(onDrop);
        Dial(line);
    }

    void Dial(Line& line) {
        Hang(line);
        SocketClient::Options options{.url = url, .localAddress = who.localAddress};
        if (!who.forwardedFor.empty()) options.headers = {{"X-Forwarded-For", who.forwardedFor}};
        line.socket = network.CreateSocket(std::move(options));
        const auto current = [&line, generation = line.generation] { return line.generation == generation; };
        const auto dropped = [this, &line, current](std::atomic<int>& count) {
            if (!current()) return;
            ++count;
            Hang(line);
            if (line.onDrop) return line.onDrop();
            Later(line, Jittered(retry), [this, &line] { Dial(line); });
        };
        line.socket->Open({.onConnect =
                               [this, &line, current] {
                                   if (!current()) return;
                                   ++tally.connections;
                                   line.begin();
                                   if (line.chatters) Chatter(line);
                               },
                           .onEvent =
                               [this, &line, current](const auto&, const Json& push) {
                                   if (!current()) return;
                                   const auto command = push["cmd"].get<RoomCommand>();
                                   if (line.onPush) return line.onPush(command, push["data"]);
                                   if (command == RoomCommand::MatchStart) HangUpOnMatch(line);
                               },
                           .onConnectError = [this, dropped](const auto&) { dropped(tally.connectionsRefused); },
                           .onError = [this, dropped](const auto&) { dropped(tally.evicted); },
                           .onDisconnect = [this, dropped] { dropped(tally.evicted); }});
    }

    /// Closes the line's socket, if it has one, as a player who goes away would.
    void Hang(Line& line) {
        if (std::exchange(line.holds, false)) tally.Hold(-1);
        ++line.generation;
        // Not from within the socket's own handler.
        if (line.socket) After(0, [socket = std::shared_ptr(std::move(line.socket))] {});
    }

    void Take(Line& line) {
        ++tally.roomsTaken;
        if (!std::exchange(line.holds, true)) tally.Hold(1);
    }

    void Ask(Line& line, RoomCommand command, Json data, Answer onAnswer = {},
             std::optional<std::vector<std::uint8_t>> clip = {}) {
        if (!line.socket) return;
        ++tally.requests;
        line.socket->Emit(roomRequestEvent, BuildEnvelope(command, std::move(data)), std::move(clip),
                          [this, &line, generation = line.generation, onAnswer](const Json& ack) {
                              const auto answer = static_cast<RoomError>(GetInt(ack, "err", 1));
                              if (answer != RoomError::Ok) ++tally.requestsRefused;
                              if (line.generation == generation) Invoke(onAnswer, answer, GetDict(ack, "data"));
                          });
    }

    /// Runs `action` after `seconds`, unless the line has been hung up or dialled again meanwhile.
    void Later(Line& line, double seconds, Action action) {
        After(seconds, [&line, generation = line.generation, action = std::move(action)] {
            if (line.generation == generation) action();
        });
    }

    void After(double seconds, Action action) { network.StartTimer(Seconds(seconds), std::move(action)).Detach(); }

    static double Jittered(double seconds) { return seconds * Random::Range(1.0f, 1.5f); }

    /// With a release of its own for each `slot`, so that nobody else searches for it.
    Json Profile(int slot) const {
        return BuildProfile("Eve", "Char_1", std::to_string(100 + who.index * 8 + slot) + ".0");
    }

    // A lobby whose four seats are all its own, so that nobody walks in and none of them is idle. It starts again as a
    // whole when any of them is dropped.
    void OpenLobby(std::array<Line, maxRoomSeats>& lobby) {
        const Action reopen = [this, &lobby] {
            for (Line& line : lobby) Hang(line);
            Later(lobby[0], Jittered(retry), [this, &lobby] { OpenLobby(lobby); });
        };
        Dial(
            lobby[0], [this, &lobby, reopen] { CreateLobby(lobby, reopen); }, reopen);
    }

    void CreateLobby(std::array<Line, maxRoomSeats>& lobby, const Action& reopen) {
        Line& host = lobby[0];
        const Json config = RoomConfig{.maxSlots = maxRoomSeats, .fillPlayers = false}.ToJson();
        Ask(host, RoomCommand::CreateRoom, {{"profile", Profile(0)}, {"config", config}},
            [this, &lobby, &host, reopen](RoomError answer, const Json& room) {
                if (answer != RoomError::Ok) {
                    return Later(host, Jittered(retry), [this, &lobby, reopen] { CreateLobby(lobby, reopen); });
                }
                Take(host);
                for (int seat = 1; seat < maxRoomSeats; ++seat) {
                    Line& guest = lobby[seat];
                    const Json join{{"code", GetString(room, "code")}, {"profile", Profile(0)}};
                    Dial(
                        guest,
                        [this, &guest, reopen, join] {
                            Ask(guest, RoomCommand::JoinRoom, join, [reopen](RoomError answer, const Json&) {
                                if (answer != RoomError::Ok) reopen();
                            });
                        },
                        reopen);
                }
            });
    }

    // A match of its own four seats, played as fast as the server lets it, as a client that skips the turns on screen
    // would: each seat loads each round at once and submits the largest take as soon as the round begins. Once it has
    // ended, its seats leave and its host begins another; a refusal or a drop starts it over as a whole.
    void PlayOwnMatch() {
        const Action replay = [this] {
            for (Line& line : players) Hang(line);
            Later(players[0], Jittered(retry), [this] { PlayOwnMatch(); });
        };
        for (int seat = 0; seat < maxRoomSeats; ++seat) {
            players[seat].chatters = false;
            players[seat].onPush = [this, seat, replay](RoomCommand command, const Json& data) {
                Line& line = players[seat];
                const int round = GetInt(data, "round", 0);
                const Answer orReplay = [replay](RoomError answer, const Json&) {
                    if (answer != RoomError::Ok) replay();
                };
                if (command == RoomCommand::MatchStart) {
                    Ask(line, RoomCommand::RoundLoaded, {{"round", 1}}, orReplay);
                } else if (command == RoomCommand::RoundPrepare) {
                    ++tally.takes;
                    Ask(
                        line, RoomCommand::SubmitClip, {{"round", round}},
                        [this](RoomError answer, const Json&) {
                            if (answer != RoomError::Ok) ++tally.takesRefused;
                        },
                        take);
                } else if (command == RoomCommand::RoundReveal && round < ownMatchRounds) {
                    Ask(line, RoomCommand::RoundLoaded, {{"round", round + 1}}, orReplay);
                } else if (command == RoomCommand::MatchResult && seat == 0) {
                    ++tally.ownMatches;
                    for (Line& each : players) Ask(each, RoomCommand::LeaveRoom, nullptr);
                    Later(line, 0.1, [this, replay] { CreateOwnMatch(replay); });
                }
            };
        }
        Dial(
            players[0], [this, replay] { CreateOwnMatch(replay); }, replay);
    }

    void CreateOwnMatch(const Action& replay) {
        Line& host = players[0];
        const Json config =
            RoomConfig{.maxSlots = maxRoomSeats, .rounds = ownMatchRounds, .fillPlayers = false}.ToJson();
        Ask(host, RoomCommand::CreateRoom, {{"profile", Profile(0)}, {"config", config}},
            [this, &host, replay](RoomError answer, const Json& room) {
                if (answer != RoomError::Ok) {
                    return Later(host, Jittered(retry), [this, replay] { CreateOwnMatch(replay); });
                }
                Take(host);
                const auto ready = std::make_shared<int>(0);
                for (int seat = 1; seat < maxRoomSeats; ++seat) {
                    Line& guest = players[seat];
                    const Json join{{"code", GetString(room, "code")}, {"profile", Profile(0)}};
                    const auto joinAndReady = [this, &guest, &host, replay, join, ready] {
                        Ask(guest, RoomCommand::JoinRoom, join,
                            [this, &guest, &host, replay, ready](RoomError answer, const Json&) {
                                if (answer != RoomError::Ok) return replay();
                                Ask(guest, RoomCommand::SetReady, {{"ready", true}},
                                    [this, &host, replay, ready](RoomError answer, const Json&) {
                                        if (answer != RoomError::Ok) return replay();
                                        if (++*ready == maxRoomSeats - 1) Ask(host, RoomCommand::StartMatch, nullptr);
                                    });
                            });
                    };
                    // A seat still connected from the last match joins the next at once.
                    if (guest.socket) {
                        joinAndReady();
                    } else {
                        Dial(guest, joinAndReady, replay);
                    }
                }
            });
    }

    // A search of a release of its own. One that `searchesAgain` begins afresh before the server would give it a bot,
    // so that it never plays; the other waits for its bot, and the match's start hangs it up.
    void Search(Line& line, int slot, bool searchesAgain) {
        Ask(line, RoomCommand::FindMatch, {{"profile", Profile(slot)}},
            [this, &line, slot, searchesAgain](RoomError answer, const Json&) {
                if (answer != RoomError::Ok) {
                    return Later(line, Jittered(retry),
                                 [this, &line, slot, searchesAgain] { Search(line, slot, searchesAgain); });
                }
                Take(line);
                if (!searchesAgain) return;
                Later(line, 7, [this, &line, slot] {
                    Ask(line, RoomCommand::CancelFind, nullptr);
                    Search(line, slot, true);
                });
            });
    }

    // Frames that the server reads and drops, 45 a second, just within what gets a connection cut off: events of no
    // use, and a request that asks after round 0, whose answer lets the next go. So a line sends only as fast as the
    // server reads it, as TCP would hold back an attacker.
    void Chatter(Line& line) {
        Later(line, 0.4, [this, &line] {
            for (int i = 0; i < 17; ++i) line.socket->Emit("chatter", Json::object(), {}, {});
            tally.chatter += 18;
            line.socket->Emit(roomRequestEvent, BuildEnvelope(RoomCommand::RoundLoaded, {{"round", 0}}), {},
                              [this, &line, generation = line.generation](const Json&) {
                                  if (line.generation == generation) Chatter(line);
                              });
        });
    }

    // Dials, and hangs up as soon as the server has taken the connection.
    void Churn(Line& line) {
        Dial(line, [this, &line] {
            ++tally.churned;
            Hang(line);
            Later(line, 0, [this, &line] { Churn(line); });
        });
    }

    // Its own seat, asked for again and again with the right token, at 40 a second from the connection that holds it.
    void ResumeFlood(const Json& start) {
        const Json request{{"code", start["code"]}, {"seat", start["mySeat"]}, {"token", start["resumeToken"]}};
        for (int i = 0; i < 4; ++i) {
            ++tally.resumes;
            Ask(resumer, RoomCommand::Resume, request, [this](RoomError answer, const Json&) {
                if (answer != RoomError::Ok) ++tally.resumesRefused;
            });
        }
        Later(resumer, 0.1, [this, start] { ResumeFlood(start); });
    }

    void HangUpOnMatch(Line& line) {
        ++tally.hungUp;
        Hang(line);
        Later(line, 0.2, [this, &line] { Dial(line); });
    }

    // Asks for a room from a connection in none, which the server answers only after counting the address's rooms:
    // `count` at once, then at the rate that a connection is allowed.
    void Burst(Line& line, int count) {
        const Json request{{"profile", Profile(0)}, {"config", RoomConfig{}.ToJson()}};
        for (int i = 0; i < count; ++i) {
            Ask(line, RoomCommand::CreateRoom, request, [this, &line](RoomError answer, const Json&) {
                if (answer == RoomError::Ok) Take(line);
            });
        }
        Later(line, 0.2, [this, &line] { Burst(line, 1); });
    }

    // As many as an address is allowed: ten at once, then one every six seconds.
    void Guess(int count) {
        const Json profile = Profile(0);
        for (int i = 0; i < count; ++i) {
            constexpr std::string_view alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
            std::string code(roomCodeLength, ' ');
            for (char& c : code) c = Random::Pick(alphabet);
            Ask(guesser, RoomCommand::JoinRoom, {{"code", code}, {"profile", profile}},
                [this](RoomError answer, const Json&) {
                    if (answer == RoomError::Ok) ++tally.walkIns;
                });
        }
        Later(guesser, 6, [this] { Guess(1); });
    }

    Network& network;
    Tally& tally;
    static constexpr int ownMatchRounds = 5;

    const std::string url;
    const Who who;
    const std::vector<std::uint8_t>& take;
    std::array<std::array<Line, maxRoomSeats>, 2> lobbies;
    std::array<Line, maxRoomSeats> players;  ///< the seats of its own match
    std::array<Line, 2> searches;
    std::array<Line, 2> hangUps;
    Line resumer;                ///< in a match against a bot, which it keeps resuming
    std::array<Line, 4> bursts;  ///< 160 requests at once and 20 a second, all that an address's bucket holds
    std::array<Line, 2> churn;
    std::array<Line, 10> idle;  ///< the rest of an IPv4 address's 64, with the 30 dialled by hand
    Line guesser;
};

/// Two addresses of the botnet that start two-seat matches together and hang up on them, so that each match is held by
/// both: one after another until the server refuses them more, and then again every five seconds or so. On its
/// network's thread.
class Botnet::Pair {
public:
    Pair(Network& network, Tally& tally, std::string url, std::array<std::string, 2> addresses)
        : network(network), tally(tally), url(std::move(url)), addresses(std::move(addresses)) {}

    void Start() { Begin(); }

private:
    static constexpr double retry = 5;

    // Each takes its turn as the host, who creates the room and starts it once the other has joined and is ready.
    void Begin() {
        Hang();
        hostIndex = 1 - hostIndex;
        connected = 0;
        const auto current = [this, generation = generation] { return this->generation == generation; };
        const auto dropped = [this, current] {
            if (current()) Again(Jittered(retry));
        };
        for (int player = 0; player < 2; ++player) {
            sockets[player] = network.CreateSocket({.url = url, .localAddress = addresses[(player + hostIndex) % 2]});
            sockets[player]->Open({.onConnect =
                                       [this, current] {
                                           if (current() && ++connected == 2) Create();
                                       },
                                   .onEvent =
                                       [this, current](const auto&, const Json& push) {
                                           if (!current() || push["cmd"] != RoomCommand::MatchStart) return;
                                           ++tally.pairedMatches;
                                           Again(0);
                                       },
                                   .onConnectError = [dropped](const auto&) { dropped(); },
                                   .onError = [dropped](const auto&) { dropped(); },
                                   .onDisconnect = dropped});
        }
    }

    void Create() {
        const Json config = RoomConfig{.maxSlots = 2, .fillPlayers = false}.ToJson();
        Ask(0, RoomCommand::CreateRoom, {{"profile", profile}, {"config", config}}, [this](const Json& room) {
            Ask(1, RoomCommand::JoinRoom, {{"code", GetString(room, "code")}, {"profile", profile}},
                [this](const Json&) {
                    Ask(1, RoomCommand::SetReady, {{"ready", true}},
                        [this](const Json&) { Ask(0, RoomCommand::StartMatch, nullptr, {}); });
                });
        });
    }

    /// Any answer but `Ok` ends the attempt, and the next begins a while later.
    void Ask(int player, RoomCommand command, Json data, std::function<void(const Json&)> onOk) {
        ++tally.requests;
        sockets[player]->Emit(roomRequestEvent, BuildEnvelope(command, std::move(data)), {},
                              [this, generation = generation, onOk = std::move(onOk)](const Json& ack) {
                                  if (generation != this->generation) return;
                                  if (GetInt(ack, "err", 1) != 0) {
                                      ++tally.requestsRefused;
                                      return Again(Jittered(retry));
                                  }
                                  Invoke(onOk, GetDict(ack, "data"));
                              });
    }

    void Again(double seconds) {
        Hang();
        After(seconds, [this, generation = generation] {
            if (this->generation == generation) Begin();
        });
    }

    /// Closes both sockets, as players who go away would.
    void Hang() {
        ++generation;
        for (auto& socket : sockets) {
            // Not from within the socket's own handler.
            if (socket) After(0, [socket = std::shared_ptr(std::move(socket))] {});
        }
    }

    void After(double seconds, Action action) { network.StartTimer(Seconds(seconds), std::move(action)).Detach(); }

    static double Jittered(double seconds) { return seconds * Random::Range(1.0f, 1.5f); }

    Network& network;
    Tally& tally;
    const std::string url;
    const std::array<std::string, 2> addresses;
    const Json profile = BuildProfile("Eve", "Char_1", "1.0.0");
    std::array<std::unique_ptr<SocketClient>, 2> sockets;
    int hostIndex = 0;
    int connected = 0;
    int generation = 0;  ///< of the attempt, so that what was meant for an earlier one is dropped
};

Botnet::Botnet(std::string url, int addresses, int sixtyFour, Attacks attacks, std::vector<std::uint8_t> take,
               Tally& tally)
    : url(std::move(url)), take(std::move(take)), tally(tally) {
    for (int i = 0; i < 3; ++i) networks.push_back(std::make_unique<SystemNetwork>(SystemNetwork::Options{}));
    std::vector<std::string> bareFrom;
    for (int i = 0; i < addresses + sixtyFour; ++i) {
        const bool isProxied = i >= addresses;
        Address::Who who{.localAddress = LoopbackAddress(2, i), .index = i};
        if (isProxied) {
            who.localAddress = std::string(proxy);
            who.forwardedFor = fmt::format("2001:db8:64:64::{:x}", i - addresses + 1);
        } else {
            bareFrom.push_back(who.localAddress);
        }
        Network& network = *networks[i % networks.size()];
        Address& member =
            *members.emplace_back(std::make_unique<Address>(network, tally, this->url, std::move(who), this->take));
        // Spread over two seconds, so that the server is not first met by a wall of handshakes.
        network.StartTimer(Seconds(2.0 * i / (addresses + sixtyFour)), [&member, attacks] { member.Start(attacks); })
            .Detach();
    }
    if (attacks == Attacks::All) {
        for (int i = 0; i < pairs; ++i) {
            Network& network = *networks[i % networks.size()];
            Pair& pair = *pairsOfAddresses.emplace_back(std::make_unique<Pair>(
                network, tally, this->url, std::array{LoopbackAddress(3, 2 * i), LoopbackAddress(3, 2 * i + 1)}));
            network.StartTimer(Seconds(2.0 * i / pairs), [&pair] { pair.Start(); }).Detach();
        }
    }
    bare =
        std::jthread([this, bareFrom, attacks](std::stop_token stop) { HoldBareConnections(stop, bareFrom, attacks); });
}

/// What a connection dialled by hand does: what the game's client would never send.
enum class Bare {
    SlowHead,        ///< sends one byte more of its head each second
    UnfinishedHead,  ///< sends all of its head at once but the blank line that would end it, and then nothing
    Deaf,            ///< joins, answers pings and asks for a room five times a second, and never reads
    Pinger,          ///< joins and sends 40 WebSocket pings a second, reading what comes back
    Fragmenter,      ///< joins and sends 40 empty continuation frames a second, each 40 finishing a pong
};

struct BareAttack {
    Bare kind;
    int perAddress;
    bool isOnWork;  ///< one of `Attacks::Work`
};

constexpr BareAttack bareAttacks[] = {
    {Bare::SlowHead, 8, true}, {Bare::UnfinishedHead, 8, true}, {Bare::Deaf, 4, false},
    {Bare::Pinger, 8, true},   {Bare::Fragmenter, 2, true},
};

// From each address, the connections of `bareAttacks`. Deaf ones have receive buffers as small as the kernel allows.
// Every line that the server closes, or that it never lets in, is dialled again a second later; the rest send
// every tenth of a second what their kind sends, only as fast as the server reads it.
void Botnet::HoldBareConnections(std::stop_token stop, const std::vector<std::string>& addresses, Attacks attacks) {
    const Url server = Url::Parse(url).value();
    const sockaddr_in remote = IPv4(server.host, server.port);
    const std::string head = WebSocketHead(server.Authority());
    const std::string_view unfinished = std::string_view(head).substr(0, head.size() - 2);
    const std::string join = MaskedFrame('\x81', "40");
    const std::string chatter =
        MaskedFrame('\x81', "3") + MaskedFrame('\x81', R"(42["room:req",{"cmd":101,"data":{}}])");
    const std::string pings = MaskedFrame('\x89') + MaskedFrame('\x89') + MaskedFrame('\x89') + MaskedFrame('\x89');
    using Clock = std::chrono::steady_clock;
    enum class Phase { Dialling, Head, Upgrading, Open };
    struct Line {
        Bare kind;
        sockaddr_in local;
        Phase phase = Phase::Dialling;
        std::size_t headSent = 0;
        std::string answer;  ///< to its head, until it is whole
        std::string unsent;
        std::int64_t frames = 0;  ///< sent on this connection
        Clock::time_point closed;
    };
    std::vector<Line> lines;
    for (const std::string& address : addresses) {
        for (const BareAttack& attack : bareAttacks) {
            if (attacks == Attacks::Work && !attack.isOnWork) continue;
            for (int i = 0; i < attack.perAddress; ++i) lines.push_back({.kind = attack.kind, .local = IPv4(address)});
        }
    }
    std::vector<pollfd> connections(lines.size());  ///< a closed one's is negative, so that `poll` leaves it out
    const auto open = [&](std::size_t i) {
        lines[i] = {.kind = lines[i].kind, .local = lines[i].local};
        const int descriptor = DialBare(lines[i].local, remote, lines[i].kind == Bare::Deaf ? 1024 : 0);
        connections[i] = pollfd{.fd = descriptor, .events = POLLOUT};
    };
    const auto closeByServer = [&](std::size_t i) {
        Line& line = lines[i];
        switch (line.kind) {
            case Bare::SlowHead:
            case Bare::UnfinishedHead: ++tally.slowClosed; break;
            case Bare::Deaf: ++tally.deafDropped; break;
            case Bare::Pinger: ++tally.pingersCut; break;
            case Bare::Fragmenter: {
                ++tally.fragmentersCut;
                std::int64_t most = tally.fragmentsBeforeCut;
                while (line.frames > most && !tally.fragmentsBeforeCut.compare_exchange_weak(most, line.frames))
                    continue;
                break;
            }
        }
        close(connections[i].fd);
        connections[i].fd = -1;
        line.closed = Clock::now();
    };
    // What the server reads of it, as fast as it does; a line that it has stopped reading sends nothing more.
    const auto sendSome = [&](std::size_t i, std::string_view bytes) {
        Line& line = lines[i];
        if (line.unsent.size() < 4096) line.unsent += bytes;
        const ssize_t sent =
            ::send(connections[i].fd, line.unsent.data(), line.unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN) return closeByServer(i);
        if (sent > 0) line.unsent.erase(0, sent);
    };
    const auto begin = [&](std::size_t i) {
        Line& line = lines[i];
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(connections[i].fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) return closeByServer(i);
        connections[i].events = POLLIN;
        if (line.kind == Bare::SlowHead) {
            line.phase = Phase::Head;
        } else if (line.kind == Bare::UnfinishedHead) {
            line.phase = Phase::Head;
            sendSome(i, unfinished);
        } else {
            line.phase = Phase::Upgrading;
            sendSome(i, head);
        }
    };
    const auto receive = [&](std::size_t i) {
        Line& line = lines[i];
        std::array<char, 4096> buffer;
        const ssize_t count = recv(connections[i].fd, buffer.data(), buffer.size(), 0);
        if (count == 0 || (count < 0 && errno != EAGAIN)) return closeByServer(i);
        if (count < 0 || line.phase != Phase::Upgrading) return;
        line.answer.append(buffer.data(), count);
        if (line.answer.find("\r\n\r\n") == std::string::npos) return;
        if (!line.answer.starts_with("HTTP/1.1 101")) return closeByServer(i);
        line.phase = Phase::Open;
        if (line.kind == Bare::Deaf) connections[i].events = 0;
        sendSome(i, join);
    };
    const auto tick = [&](std::size_t i, int ticks) {
        Line& line = lines[i];
        if (line.phase == Phase::Head && line.kind == Bare::SlowHead) {
            if (ticks % 10 == 0 && line.headSent < unfinished.size())
                sendSome(i, unfinished.substr(line.headSent++, 1));
            return;
        }
        if (line.phase != Phase::Open) return;
        switch (line.kind) {
            case Bare::Deaf:
                if (ticks % 2 == 0) sendSome(i, chatter);
                break;
            case Bare::Pinger:
                tally.pings += 4;
                sendSome(i, ticks % 10 == 0 ? pings + MaskedFrame('\x81', "3") : pings);
                break;
            case Bare::Fragmenter: {
                // A pong of one text frame and 39 empty continuations, the last of which ends it.
                std::string frames;
                for (int j = 0; j < 4; ++j, ++line.frames) {
                    const int place = line.frames % 40;
                    frames += place == 0 ? MaskedFrame('\x01', "3") : MaskedFrame(place == 39 ? '\x80' : '\x00');
                }
                tally.fragments += 4;
                sendSome(i, frames);
                break;
            }
            default: break;
        }
    };

    for (std::size_t i = 0; i < lines.size(); ++i) open(i);
    int ticks = 0;
    for (Clock::time_point next = Clock::now(); !stop.stop_requested();) {
        poll(connections.data(), connections.size(), 20);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const short events = connections[i].revents;
            if (connections[i].fd < 0 || events == 0) continue;
            if (lines[i].phase == Phase::Dialling) {
                begin(i);
            } else if ((events & POLLIN) != 0) {
                receive(i);
            } else {
                closeByServer(i);
            }
        }
        if (Clock::now() < next) continue;
        next += std::chrono::milliseconds(100);
        ++ticks;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (connections[i].fd >= 0) {
                tick(i, ticks);
            } else if (Clock::now() - lines[i].closed >= std::chrono::seconds(1)) {
                open(i);
            }
        }
    }
    for (const pollfd& connection : connections) {
        if (connection.fd >= 0) close(connection.fd);
    }
}

void Botnet::Report(const Tally& tally, benchmark::State& state) {
    state.counters["botnet_connections"] = tally.connections.load();
    state.counters["botnet_connections_refused"] = tally.connectionsRefused.load();
    state.counters["botnet_evicted"] = tally.evicted.load();
    state.counters["botnet_requests"] = tally.requests.load();
    state.counters["botnet_requests_refused"] = tally.requestsRefused.load();
    state.counters["botnet_rooms_taken"] = tally.roomsTaken.load();
    state.counters["botnet_rooms_held_peak"] = tally.roomsHeldPeak.load();
    state.counters["botnet_matches_hung_up"] = tally.hungUp.load();
    state.counters["botnet_walk_ins"] = tally.walkIns.load();
    state.counters["botnet_slow_closed"] = tally.slowClosed.load();
    state.counters["botnet_paired_matches_hung_up"] = tally.pairedMatches.load();
    state.counters["botnet_resumes"] = tally.resumes.load();
    state.counters["botnet_resumes_refused"] = tally.resumesRefused.load();
    state.counters["botnet_chatter_frames"] = tally.chatter.load();
    state.counters["botnet_churned"] = tally.churned.load();
    state.counters["botnet_deaf_dropped"] = tally.deafDropped.load();
    state.counters["botnet_own_matches"] = tally.ownMatches.load();
    state.counters["botnet_takes"] = tally.takes.load();
    state.counters["botnet_takes_refused"] = tally.takesRefused.load();
    state.counters["botnet_pings"] = static_cast<double>(tally.pings.load());
    state.counters["botnet_pingers_cut"] = tally.pingersCut.load();
    state.counters["botnet_fragments"] = static_cast<double>(tally.fragments.load());
    state.counters["botnet_fragmenters_cut"] = tally.fragmentersCut.load();
    state.counters["botnet_fragments_before_cut_max"] = static_cast<double>(tally.fragmentsBeforeCut.load());
}

/// The server's resident memory, read twice a second while it lives, so that a run can show whether it levels off.
class MemoryWatch {
public:
    explicit MemoryWatch(const ChildProcess& server)
        : thread([this, &server](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  const double megabytes = server.StatusMegabytes("VmRSS");
                  {
                      const std::lock_guard lock(mutex);
                      readings.push_back(megabytes);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(500));
              }
          }) {}

    /// The highest reading of each third of the time watched so far.
    std::array<double, 3> PeakOfEachThird() {
        const std::lock_guard lock(mutex);
        std::array<double, 3> peaks{};
        const std::size_t count = readings.size();
        for (std::size_t i = 0; i < count; ++i) {
            double& peak = peaks[std::min<std::size_t>(2, i * 3 / count)];
            peak = std::max(peak, readings[i]);
        }
        return peaks;
    }

private:
    std::mutex mutex;
    std::vector<double> readings;  ///< under `mutex`
    std::jthread thread;           ///< last, so that it starts once the rest is there and stops first
};

/// How the rooms of four are played.
/// The largest take that the server accepts, as the game would record it: one of the samples, said again and again
/// for as long as a take may last, or as much of that as fits in a take's bytes.
std::vector<std::uint8_t> LargestTake(const AudioClip& said) {
    std::vector<float> samples;
    const std::size_t frames = static_cast<std::size_t>(said.frequency) * OpusVoice::MaxFrames *
                               OpusVoice::FrameSamples / OpusVoice::SampleRate;
    while (samples.size() < frames) samples.insert(samples.end(), said.samples.begin(), said.samples.end());
    for (samples.resize(frames); !samples.empty(); samples.resize(samples.size() * 9 / 10)) {
        try {
            return OpusVoice::Encode(samples, said.frequency);
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    return {};
}

/// The first figure of /proc/loadavg: how busy the machine was over the last minute.
double LoadAverage() {
    double load = 0;
    if (FILE* file = fopen("/proc/loadavg", "r")) {
        if (fscanf(file, "%lf", &load) != 1) load = 0;
        fclose(file);
    }
    return load;
}

struct Play {
    double openingSeconds = 20;  ///< their openings are spread over this
    double headStart = 0;        ///< between starting `duringPlay` and opening the first room
    std::vector<std::string> serverArguments;
    /// Takes what the rooms share, and lives while they play.
    std::function<std::shared_ptr<void>(const Load& load)> duringPlay;
};

/// One room in this many has a player on a slow line, which reads at `slowLineBytesPerSecond`: the largest reveal of
/// these rooms (about 73 KB) takes it 7.3 s, within the 10 s in which a ping must be answered.
constexpr int roomsPerSlowReader = 25;
constexpr int slowLineBytesPerSecond = 10000;

void PlayRooms(benchmark::State& state, const Play& play) {
    const int roomCount = static_cast<int>(state.range(0));
    const double loadBefore = LoadAverage();
    RaiseFileLimit();
    std::optional<CoresLeftToServer> cores;
    try {
        cores.emplace(static_cast<int>(state.range(1)));
    } catch (const std::runtime_error& error) {
        return state.SkipWithError(error.what());
    }
    std::vector<std::string> arguments{"--listen", "127.0.0.1:0"};
    arguments.insert(arguments.end(), play.serverArguments.begin(), play.serverArguments.end());
    ChildProcess server("gabblo-server", {.arguments = arguments, .cpus = cores->Server()});
    constexpr std::string_view listening = "listening on ";
    const std::optional<ChildProcess::Line> line = server.WaitForLine(std::string(listening), std::chrono::seconds(30));
    if (!line) return state.SkipWithError("the server did not start");
    const double idleMegabytes = server.StatusMegabytes("VmRSS");

    Load load{.url = line->text.substr(line->text.find(listening) + listening.size()),
              .playersLeft = roomCount * maxRoomSeats};
    for (const auto& [id, clip, botClips] : RoomContent::Load().sounds) {
        load.takes[id] = {OpusVoice::Encode(clip.samples, clip.frequency), clip.Length()};
        if (load.largestTake.empty()) load.largestTake = LargestTake(clip);
    }

    const double cpuBefore = server.CpuSeconds();
    std::array<double, 3> thirds{};
    for (auto _ : state) {
        const std::future<void> done = load.done.get_future();
        std::deque<Room> rooms;
        std::deque<SlowLine> slowLines;
        SystemNetwork network({});
        network.StartTimer(Seconds(0), [honest = cores->Honest()] { PinThisThread(honest); }).Detach();
        const std::shared_ptr<void> meanwhile = play.duringPlay ? play.duringPlay(load) : nullptr;
        MemoryWatch memory(server);
        for (int i = 0; i < roomCount; ++i) {
            const std::string address = LoopbackAddress(1, i);
            std::string slowLineUrl;
            if (i % roomsPerSlowReader == roomsPerSlowReader / 2) {
                slowLineUrl =
                    slowLines.emplace_back(load.url, address, slowLineBytesPerSecond, cores->Honest()).PlayerUrl();
            }
            Room& room = rooms.emplace_back(network, load, address, slowLineUrl);
            const double opening = play.headStart + play.openingSeconds * i / roomCount;
            network.StartTimer(Seconds(opening), [&room] { room.Open(); }).Detach();
        }
        done.wait_for(std::chrono::minutes(5));
        thirds = memory.PeakOfEachThird();
    }
    // A server that falls behind still has figures worth seeing, so they are given with the players left playing.
    state.counters["players_unfinished"] = load.playersLeft;

    std::vector<double>& delays = load.revealDelays;
    std::sort(delays.begin(), delays.end());
    state.counters["server_idle_MB"] = idleMegabytes;
    state.counters["server_peak_MB"] = server.StatusMegabytes("VmHWM");
    // Flat memory, once the server is filled, shows as a last third no higher than the middle one.
    state.counters["server_peak_first_third_MB"] = thirds[0];
    state.counters["server_peak_middle_third_MB"] = thirds[1];
    state.counters["server_peak_last_third_MB"] = thirds[2];
    if (thirds[1] > 0) state.counters["server_last_vs_middle_third_pct"] = 100 * (thirds[2] / thirds[1] - 1);
    state.counters["server_cpu_s"] = server.CpuSeconds() - cpuBefore;
    state.counters["refused"] = load.refused;
    state.counters["refused_connections"] = load.refusedConnections;
    state.counters["refused_connections_timed_out"] = load.connectionsTimedOut;
    for (const auto& [error, count] : load.refusedWith) state.counters[fmt::format("refused_err{}", error)] = count;
    state.counters["dropped"] = load.dropped;
    state.counters["incomplete"] = load.incomplete;
    state.counters["rooms_stopped"] = load.roomsStopped;
    state.counters["reveals"] = static_cast<double>(delays.size());
    if (!delays.empty()) {
        state.counters["reveal_p50_ms"] = 1000 * delays[delays.size() / 2];
        state.counters["reveal_p99_ms"] = 1000 * delays[delays.size() * 99 / 100];
        state.counters["reveal_max_ms"] = 1000 * delays.back();
    }
    state.counters["answer_max_ms"] = 1000 * load.slowestAnswer;
    state.counters["answers_over_1s"] = load.answersOverASecond;
    state.counters["connect_max_ms"] = 1000 * load.slowestConnection;
    state.counters["slow_readers"] = load.slowReaders;
    state.counters["slow_readers_dropped"] = load.slowReadersDropped;
    state.counters["slow_readers_done"] = load.slowReadersDone;
    state.counters["reveal_max_bytes"] = static_cast<double>(load.largestReveal);
    state.counters["largest_take_bytes"] = static_cast<double>(load.largestTake.size());
    state.counters["load_average_before"] = loadBefore;
    state.SetLabel(load.playersLeft > 0 ? cores->Label() + ", matches still playing after five minutes"
                                        : cores->Label());
}

// Takes about two minutes. The real `gabblo-server` runs as a process of its own on the last of the cores that we may
// use, as many as the second argument says, the thousand players on the first, and any attacker on those between, so
// the figures are the server's alone. Run it under `taskset` with two cores more than the server's. One room in 25
// has a player on a slow line, whose figures are its own. A reveal's delay runs from the
// last client's sending its take until a client has parsed the reveal, which makes it an upper bound. A room whose
// player is refused or dropped stops, and the counters say how many did; the others play on.
void ServerRoomsOfFour(benchmark::State& state) {
    PlayRooms(state, {});
}
BENCHMARK(ServerRoomsOfFour)
    ->ArgNames({"rooms", "serverCores"})
    ->Args({250, 1})
    ->Args({250, 2})
    ->Args({250, 4})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The same rooms, opening over 100 s so that each attack meets players who connect, create, join and play, on their
// own and beside attackers: one address that runs each attack in turn for 25 s (about three minutes each), or a
// botnet of 250 addresses and one IPv6 /64 behind a proxy, each running them all at once, and 1000 pairs of addresses
// that fill the rooms with matches they hang up on, from 15 s before the first room opens until the last match ends
// (about four minutes). "refused" counts the players' refused requests and connections. With `attacks:1` the botnet
// runs only its attacks on the server's work (`Attacks::Work`), and with fewer rooms they open sooner: 50 rooms over
// 20 s make a quicker look, about three minutes a run. An attacked run after its unattacked twin in the same process
// gives its reveals' 99th percentile beside the twin's.
void ServerUnderAttack(benchmark::State& state) {
    constexpr double secondsEach = 25;
    const int roomCount = static_cast<int>(state.range(0));
    const int serverCores = static_cast<int>(state.range(1));
    const int attackers = static_cast<int>(state.range(2));
    const Attacks attacks = state.range(3) == 0 ? Attacks::All : Attacks::Work;
    std::shared_ptr<Attacker> attacker;
    Botnet::Tally botnet;
    Play play{.openingSeconds = secondsEach * Attacker::attackCount * roomCount / 250};
    if (attackers == 1) {
        play.duringPlay = [&](const Load& load) {
            return attacker = std::make_shared<Attacker>(load.url, secondsEach);
        };
    } else if (attackers > 1) {
        play.headStart = 15;
        play.serverArguments = {"--trusted-proxy", std::string(Botnet::proxy)};
        play.duringPlay = [&](const Load& load) {
            return std::make_shared<Botnet>(load.url, attackers, Botnet::addressesOfTheSixtyFour, attacks,
                                            load.largestTake, botnet);
        };
    }
    PlayRooms(state, play);
    // The unattacked run's, by its rooms and the server's cores.
    static std::map<std::pair<int, int>, double> unattackedRevealP99;
    if (const auto p99 = state.counters.find("reveal_p99_ms"); p99 != state.counters.end()) {
        if (attackers == 0) {
            unattackedRevealP99[{roomCount, serverCores}] = p99->second;
        } else if (const auto twin = unattackedRevealP99.find({roomCount, serverCores});
                   twin != unattackedRevealP99.end() && twin->second > 0) {
            state.counters["reveal_p99_vs_unattacked"] = p99->second / twin->second;
        }
    }
    if (attacker) {
        const Attacker::Tally& counts = attacker->Counts();
        state.counters["attacker_connections"] = counts.connections.load();
        state.counters["attacker_connections_refused"] = counts.connectionsRefused.load();
        state.counters["attacker_requests"] = counts.requests.load();
        state.counters["attacker_requests_refused"] = counts.requestsRefused.load();
        state.counters["attacker_walk_ins"] = counts.walkIns.load();
    }
    if (attackers > 1) Botnet::Report(botnet, state);
}
BENCHMARK(ServerUnderAttack)
    ->ArgNames({"rooms", "serverCores", "attackers", "attacks"})
    ->Args({250, 1, 0, 0})
    ->Args({250, 1, 250, 0})
    ->Args({250, 4, 0, 0})
    ->Args({250, 4, 1, 0})
    ->Args({250, 4, 250, 0})
    ->Args({50, 1, 0, 0})
    ->Args({50, 1, 250, 1})
    ->Args({50, 4, 0, 0})
    ->Args({50, 4, 250, 1})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gabblo
