#include "server/GameServer.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <limits>
#include <map>

#include <sys/resource.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "base/Log.h"
#include "net/Url.h"
#include "net/transport/Listener.h"
#include "server/Census.h"
#include "server/Endpoints.h"
#include "server/ReadTurns.h"
#include "server/SocketRooms.h"
#include "server/WorkerPool.h"

namespace gabblo {
namespace {

RemoteConfigSource OpenRemoteConfig(std::filesystem::path file) {
    if (file.empty()) file = Files::AssetDirectory() / "config/remote-config.json";
    if (const JsonRecord config = JsonRecord::Load(file); !config.Raw().is_object()) config.Fail("expected an object");
    return [file] { return Files::Read(file); };
}

RoomRules WithShares(RoomRules rules, bool sharesPerAddress) {
    if (!sharesPerAddress) {
        rules.maxRoomsPerAddress = rules.maxRooms;
        rules.guessBurst = std::numeric_limits<double>::infinity();
        rules.requestBurstPerAddress = std::numeric_limits<double>::infinity();
        rules.takesWaitingPerAddress = std::numeric_limits<int>::max();
    }
    return rules;
}

ConnectionRules WithShares(ConnectionRules rules, bool sharesPerAddress) {
    if (!sharesPerAddress) {
        rules.frameBurstPerAddress = std::numeric_limits<double>::infinity();
        rules.dialBurstPerAddress = std::numeric_limits<double>::infinity();
        rules.getBurstPerAddress = std::numeric_limits<double>::infinity();
    }
    return rules;
}

std::vector<std::unique_ptr<EventLoop>> LinkLoops(unsigned count) {
    std::vector<std::unique_ptr<EventLoop>> loops(count);
    for (auto& loop : loops) loop = std::make_unique<EventLoop>();
    return loops;
}

std::vector<EventLoop*> Pointers(const std::vector<std::unique_ptr<EventLoop>>& loops) {
    std::vector<EventLoop*> pointers;
    for (const auto& loop : loops) pointers.push_back(loop.get());
    return pointers;
}

// For each loop that serves connections: the rooms' own when there are no others.
std::map<EventLoop*, std::unique_ptr<ReadTurns>> TurnsOf(std::vector<EventLoop*> linkLoops, EventLoop& loop) {
    if (linkLoops.empty()) linkLoops.push_back(&loop);
    std::map<EventLoop*, std::unique_ptr<ReadTurns>> turns;
    for (EventLoop* linkLoop : linkLoops) turns[linkLoop] = std::make_unique<ReadTurns>(*linkLoop);
    return turns;
}

// Linux keeps a nice value for each thread, and this changes only the calling one's.
void LowerThisThread(int steps) {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, gettid());
    if (errno == 0 && setpriority(PRIO_PROCESS, gettid(), nice + steps) == 0) return;
    static std::atomic<bool> isTold = false;
    if (!isTold.exchange(true)) {
        Log::Warning("[GameServer] The network's threads keep their priority ({}): the scorers do not go first",
                     std::strerror(errno));
    }
}

// Scorers that went first on every core would leave the threads that read the network only what ten nice levels give
// beside a backlog, a tenth of each core. One fewer leaves a core that no scorer holds, which the scheduler hands to
// those threads as soon as it is idle.
unsigned ScorerThreads(int networkNiceness) {
    const unsigned cores = WorkerPool::UsableCores();
    return networkNiceness > 0 && cores > 1 ? cores - 1 : cores;
}

}  // namespace

struct GameServer::Parts {
    explicit Parts(const Options& options)
        : linkLoops(LinkLoops(options.linkThreads)),
          readTurns(TurnsOf(Pointers(linkLoops), loop)),
          remoteConfig(OpenRemoteConfig(options.remoteConfigFile)),
          proxies(options.trustedProxies),
          connectionRules(WithShares(options.connectionRules, options.sharesPerAddress)),
          census(std::make_shared<Census>(
              connectionRules, proxies,
              Census::Clock{.now = SteadySeconds,
                            .after =
                                [this](double seconds, Action call) {
                                    return loop.After(std::chrono::duration<double>(seconds), std::move(call));
                                }},
              options.sharesPerAddress)),
          rooms(loop, RoomContent::Load(), WithShares(options.rules, options.sharesPerAddress), connectionRules,
                ScorerThreads(options.networkNiceness)),
          listener(loop, {.host = options.host,
                          .port = options.port,
                          .maxFrameBytes = options.connectionRules.maxFrameBytes,
                          .headTimeout = std::chrono::duration<double>(options.connectionRules.headTimeout),
                          .linkLoops = Pointers(linkLoops),
                          .onConnect = [this](const std::string& peer) { return census->Enter(peer); },
                          // A head is read in turn with the frames of the loop's other connections.
                          .awaitHead =
                              [this](Guest& guest, EventLoop& linkLoop, Action read) {
                                  readTurns.at(&linkLoop)->Wait(static_cast<Census::Place&>(guest).Address(),
                                                                std::move(read));
                              },
                          .waitForRoom = [this](Action then) { return census->WaitForRoom(std::move(then)); },
                          .onGet = [this](std::string_view target) { return AnswerGet(target, remoteConfig); },
                          .acceptsWebSocket = ServerSession::IsHandshake,
                          .onWebSocket =
                              [this](std::shared_ptr<Link> link, Guest& guest, EventLoop& linkLoop) {
                                  // Every guest is one of the census's places.
                                  rooms.Accept(std::move(link), static_cast<Census::Place&>(guest), linkLoop,
                                               *readTurns.at(&linkLoop));
                              }}),
          url("http://" + gabblo::Url{.host = options.host, .port = listener.Port()}.Authority()) {
        if (options.networkNiceness > 0) {
            // Threads take their priority from the thread that starts them, so the scorers start here, before the
            // others are lowered.
            rooms.StartScorers();
            const int steps = options.networkNiceness;
            loop.Post([steps] { LowerThisThread(steps); });
            for (const auto& linkLoop : linkLoops) linkLoop->Post([steps] { LowerThisThread(steps); });
        }
        loop.Post([this] { rooms.Tick(); });
    }

    // The rooms' loop runs on until the links' have closed, so that what their last handlers hand it still arrives.
    ~Parts() {
        // An accept that finished just before the port closed still hands its socket to a link loop, which must be
        // running then.
        std::promise<void> shut, accepting;
        loop.Post([this, &shut, &accepting] {
            listener.Close([&accepting] { accepting.set_value(); });
            rooms.ShutDown();
            shut.set_value();
        });
        shut.get_future().wait();
        accepting.get_future().wait();
        const auto by = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        for (const auto& linkLoop : linkLoops) {
            linkLoop->Stop(std::chrono::ceil<std::chrono::milliseconds>(by - std::chrono::steady_clock::now()));
        }
        loop.Stop();
    }

    // Every loop outlives whatever may post to it. A link's last handlers hand over to the rooms' loop, so that one
    // is made first and destroyed last.
    EventLoop loop;
    const std::vector<std::unique_ptr<EventLoop>> linkLoops;
    /// Each used on the thread of its loop; read by any, since it is filled before they start serving.
    const std::map<EventLoop*, std::unique_ptr<ReadTurns>> readTurns;
    const RemoteConfigSource remoteConfig;
    const TrustedProxies proxies;
    const ConnectionRules connectionRules;
    const std::shared_ptr<Census> census;
    SocketRooms rooms;
    Listener listener;
    const std::string url;
};

GameServer::GameServer(const Options& options) : parts(std::make_unique<Parts>(options)) {}

GameServer::~GameServer() = default;

const std::string& GameServer::Url() const {
    return parts->url;
}

}  // namespace gabblo
