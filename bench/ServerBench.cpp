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
    std::map<std::string, Take> takes;  ///< by sound id
    std::vector<double> revealDelays;
    int playersLeft = 0;
    int refused = 0;  ///< requests and connections
    bool failed = false;
    std::promise<void> done;

    void Finish(bool failure) {
        if (failed || playersLeft == 0) return;
        failed = failure;
        if (failed || --playersLeft == 0) done.set_value();
    }
};

/// Four clients that play one match at the game's pace.
class Room {
public:
    /// Its players connect from `address`, as a family behind one router would.
    Room(Network& network, Load& load, std::string address)
        : network(network), load(load), address(std::move(address)) {}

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

    void Connect(int player, Action onConnect) {
        sockets[player] = network.CreateSocket({.url = load.url, .localAddress = address});
        sockets[player]->Open({.onConnect = std::move(onConnect),
                               .onEvent = [this, player](const auto&, const Json& push) { OnPush(player, push); },
                               .onConnectError =
                                   [this](const auto&) {
                                       ++load.refused;
                                       load.Finish(true);
                                   },
                               .onError = [this](const auto&) { load.Finish(true); },
                               .onDisconnect = [this] { load.Finish(true); }});
    }

    void OnPush(int player, const Json& push) {
        const auto command = push["cmd"].get<RoomCommand>();
        const int round = GetInt(push["data"], "round", 0);
        if (command == RoomCommand::MatchStart) {
            LoadRound(player, 1, 2);
        } else if (command == RoomCommand::RoundPrepare) {
            take = &load.takes.at(push["data"]["soundId"]);
            After(8 + 2 * take->seconds + Random::Range(0.0f, 0.05f), [this, player, round] { Submit(player, round); });
        } else if (command == RoomCommand::RoundReveal) {
            load.revealDelays.push_back(SteadySeconds() - lastSubmission);
            const bool isComplete = GetDict(push["data"], "clips").size() == maxRoomSeats;
            if (!isComplete || round == rounds) return load.Finish(!isComplete);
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
        sockets[player]->Emit(roomRequestEvent, BuildEnvelope(command, std::move(data)), std::move(clip),
                              [this, onOk](const Json& ack) {
                                  if (ack["err"] != RoomError::Ok) {
                                      ++load.refused;
                                      return load.Finish(true);
                                  }
                                  Invoke(onOk, GetDict(ack, "data"));
                              });
    }

    void After(double seconds, Action action) { network.StartTimer(Seconds(seconds), std::move(action)).Detach(); }

    Network& network;
    Load& load;
    const std::string address;
    const Json profile = BuildProfile("Player", "Char_1", "1.0.0");
    std::array<std::unique_ptr<SocketClient>, maxRoomSeats> sockets;
    int readyGuests = 0;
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

/// Leaves the last `count` of this process's cores to the server while it lives, and the others to the clients.
class CoresLeftToServer {
public:
    explicit CoresLeftToServer(int count) : cores(OwnCores()) {
        if (std::ssize(cores) <= count) throw std::runtime_error("fewer cores than the server's and one more");
        sched_setaffinity(0, sizeof(cpu_set_t), &Set(0, cores.size() - count));
        server = Set(cores.size() - count, cores.size());
    }
    ~CoresLeftToServer() { sched_setaffinity(0, sizeof(cpu_set_t), &Set(0, cores.size())); }

    const cpu_set_t& Server() const { return server; }

private:
    const cpu_set_t& Set(std::size_t from, std::size_t to) {
        CPU_ZERO(&scratch);
        for (std::size_t i = from; i < to; ++i) CPU_SET(cores[i], &scratch);
        return scratch;
    }

    std::vector<int> cores;
    cpu_set_t scratch;
    cpu_set_t server;
};

/// Where the rooms' players come from: each room from an address of its own, as a family behind one router would.
std::string RoomAddress(int room) {
    return fmt::format("127.1.{}.{}", room / 250, room % 250 + 1);
}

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
        const std::optional<Url> server = Url::Parse(url);
        sockaddr_in local{.sin_family = AF_INET};
        sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(server->port)};
        inet_pton(AF_INET, std::string(address).c_str(), &local.sin_addr);
        inet_pton(AF_INET, server->host.c_str(), &remote.sin_addr);
        const auto open = [&] {
            const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local);
            connect(descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote);
            return pollfd{.fd = descriptor, .events = POLLIN};
        };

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

/// The rooms of four play at the game's pace, their openings spread over `openingSeconds`, while `duringPlay` lives.
/// Takes the server's URL; `duringPlay` gets it too.
void PlayRooms(benchmark::State& state, double openingSeconds,
               const std::function<std::shared_ptr<void>(const std::string& url)>& duringPlay = {}) {
    const int roomCount = static_cast<int>(state.range(0));
    RaiseFileLimit();
    std::optional<CoresLeftToServer> cores;
    try {
        cores.emplace(static_cast<int>(state.range(1)));
    } catch (const std::runtime_error& error) {
        return state.SkipWithError(error.what());
    }
    ChildProcess server("gabblo-server", {.arguments = {"--listen", "127.0.0.1:0"}, .cpus = cores->Server()});
    constexpr std::string_view listening = "listening on ";
    const std::optional<ChildProcess::Line> line = server.WaitForLine(std::string(listening), std::chrono::seconds(30));
    if (!line) return state.SkipWithError("the server did not start");
    const double idleMegabytes = server.StatusMegabytes("VmRSS");

    Load load{.url = line->text.substr(line->text.find(listening) + listening.size()),
              .playersLeft = roomCount * maxRoomSeats};
    for (const auto& [id, clip, botClips] : RoomContent::Load().sounds) {
        load.takes[id] = {OpusVoice::Encode(clip.samples, clip.frequency), clip.Length()};
    }

    const double cpuBefore = server.CpuSeconds();
    for (auto _ : state) {
        const std::future<void> done = load.done.get_future();
        std::deque<Room> rooms;
        SystemNetwork network({});
        const std::shared_ptr<void> meanwhile = duringPlay ? duringPlay(load.url) : nullptr;
        for (int i = 0; i < roomCount; ++i) {
            Room& room = rooms.emplace_back(network, load, RoomAddress(i));
            network.StartTimer(Seconds(openingSeconds * i / roomCount), [&room] { room.Open(); }).Detach();
        }
        done.wait_for(std::chrono::minutes(5));
    }
    if (load.playersLeft > 0) {
        const std::string why = fmt::format("a match did not play to its end; {} refused", load.refused);
        return state.SkipWithError(why.c_str());
    }

    std::vector<double>& delays = load.revealDelays;
    std::sort(delays.begin(), delays.end());
    state.counters["server_idle_MB"] = idleMegabytes;
    state.counters["server_peak_MB"] = server.StatusMegabytes("VmHWM");
    state.counters["server_cpu_s"] = server.CpuSeconds() - cpuBefore;
    state.counters["refused"] = load.refused;
    state.counters["reveals"] = static_cast<double>(delays.size());
    state.counters["reveal_p50_ms"] = 1000 * delays[delays.size() / 2];
    state.counters["reveal_p99_ms"] = 1000 * delays[delays.size() * 99 / 100];
    state.counters["reveal_max_ms"] = 1000 * delays.back();
}

// Takes about two minutes. The real `gabblo-server` runs as a process of its own on the last of the cores that we may
// use, as many as the second argument says, and the thousand clients on the others, so the memory figures are the
// server's alone. Run it under `taskset` with one core more than the server's. A reveal's delay runs from the
// last client's sending its take until a client has parsed the reveal, which makes it an upper bound.
void ServerRoomsOfFour(benchmark::State& state) {
    PlayRooms(state, 20);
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

// The same rooms, opening over the whole attack so that each attack meets players who connect, create, join and play,
// with and without one address running the attacks in turn: about three minutes each. "refused" counts the players'
// refused requests and connections; with any, the run stops and says how many.
void ServerUnderAttack(benchmark::State& state) {
    constexpr double secondsEach = 25;
    const bool attacked = state.range(2) != 0;
    std::shared_ptr<Attacker> attacker;
    PlayRooms(state, secondsEach * Attacker::attackCount, [&](const std::string& url) {
        if (attacked) attacker = std::make_shared<Attacker>(url, secondsEach);
        return attacker;
    });
    if (!attacker) return;
    const Attacker::Tally& counts = attacker->Counts();
    state.counters["attacker_connections"] = counts.connections.load();
    state.counters["attacker_connections_refused"] = counts.connectionsRefused.load();
    state.counters["attacker_requests"] = counts.requests.load();
    state.counters["attacker_requests_refused"] = counts.requestsRefused.load();
    state.counters["attacker_walk_ins"] = counts.walkIns.load();
}
BENCHMARK(ServerUnderAttack)
    ->ArgNames({"rooms", "serverCores", "attacked"})
    ->Args({250, 4, 0})
    ->Args({250, 4, 1})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gabblo
