#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <map>

#include <benchmark/benchmark.h>
#include <sched.h>

#include "ChildProcess.h"
#include "base/Json.h"
#include "base/Random.h"
#include "net/SystemNetwork.h"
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
    Room(Network& network, Load& load) : network(network), load(load) {}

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
        sockets[player] = network.CreateSocket({load.url});
        sockets[player]->Open({.onConnect = std::move(onConnect),
                               .onEvent = [this, player](const auto&, const Json& push) { OnPush(player, push); },
                               .onConnectError = [this](const auto&) { load.Finish(true); },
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
                                  if (ack["err"] != RoomError::Ok) return load.Finish(true);
                                  Invoke(onOk, GetDict(ack, "data"));
                              });
    }

    void After(double seconds, Action action) { network.StartTimer(Seconds(seconds), std::move(action)).Detach(); }

    Network& network;
    Load& load;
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

// Takes about two minutes. The real `gabblo-server` runs as a process of its own on the last of the cores that we may
// use, as many as the second argument says, and the thousand clients on the others, so the memory figures are the
// server's alone. Run it under `taskset` with one core more than the server's. A reveal's delay runs from the
// last client's sending its take until a client has parsed the reveal, which makes it an upper bound.
void ServerRoomsOfFour(benchmark::State& state) {
    constexpr double openingSeconds = 20;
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
        for (int i = 0; i < roomCount; ++i) {
            Room& room = rooms.emplace_back(network, load);
            network.StartTimer(Seconds(openingSeconds * i / roomCount), [&room] { room.Open(); }).Detach();
        }
        done.wait_for(std::chrono::minutes(5));
    }
    if (load.playersLeft > 0) return state.SkipWithError("a match did not play to its end");

    std::vector<double>& delays = load.revealDelays;
    std::sort(delays.begin(), delays.end());
    state.counters["server_idle_MB"] = idleMegabytes;
    state.counters["server_peak_MB"] = server.StatusMegabytes("VmHWM");
    state.counters["server_cpu_s"] = server.CpuSeconds() - cpuBefore;
    state.counters["reveals"] = static_cast<double>(delays.size());
    state.counters["reveal_p50_ms"] = 1000 * delays[delays.size() / 2];
    state.counters["reveal_p99_ms"] = 1000 * delays[delays.size() * 99 / 100];
    state.counters["reveal_max_ms"] = 1000 * delays.back();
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

}  // namespace
}  // namespace gabblo
