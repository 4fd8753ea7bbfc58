/*
 * Checks the game server over real loopback connections, either as an object in the test's process
 * or as the built program in a child process. Well-behaved clients are probes that a fixture
 * connects and Node scripts that print "ok"; clients that break the protocol or stall it write
 * their bytes themselves through a raw socket. Servers, event loops and clients run on threads of
 * their own, so the tests wait on mailboxes, poll with a limit, or read until a connection ends.
 * Destruction order matters throughout: mailboxes and counters are declared before the loops and
 * threads that write to them. Further tests drive the listener, the link and the parsing of proxy
 * addresses without a game server.
 */
#include <algorithm>
#include <atomic>
#include <csignal>
#include <deque>
#include <filesystem>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Text.h"
#include "net/ServerPaths.h"
#include "net/SystemNetwork.h"
#include "net/Url.h"
#include "net/transport/Dial.h"
#include "net/transport/Listener.h"
#include "peers/NodePeer.h"
#include "peers/SocketProbe.h"
#include "protocol/OnlinePayload.h"
#include "protocol/RoomConfig.h"
#include "server/GameServer.h"
#include "server/TrustedProxies.h"
#include "server/WorkerPool.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"
#include "voice/OpusVoice.h"

namespace gabblo {
namespace {

using namespace std::chrono_literals;
using namespace OnlinePayload;
using testing::HasSubstr;
using testing::StartsWith;

// The network belongs to the fixture, so it outlives the probes that a test body or a derived
// fixture makes from it.
class GameServerTest : public testing::Test {
protected:
    WebResponse Fetch(const std::string& serverUrl, std::string_view path) {
        // Take waits for the answer, which makes the asynchronous request a plain call. The
        // subscription is destroyed before the mailbox it delivers to, because it is declared
        // after it.
        const Mailbox<WebResponse> response;
        const Subscription call = network.Get({ServerPaths::At(serverUrl, path), 60s}, response);
        return response.Take();
    }

    // Takes the first state off the probe, so the next one a test takes is a later change such as
    // "disconnect". A failure here is recorded but does not stop the test: a caller that cannot go
    // on without the connection checks HasFailure afterwards.
    SocketProbe Connect(const std::string& url, const std::string& from = "") {
        SocketProbe probe(network, {.url = url, .connectTimeout = 60s, .localAddress = from});
        EXPECT_EQ(probe.states.Take(), "connect");
        return probe;
    }

    // Returns the server's acknowledgement, an envelope whose "err" and "data" the tests look
    // into.
    static Json Ask(SocketProbe& probe, RoomCommand command, Json data) {
        return probe.Ask(roomRequestEvent, BuildEnvelope(command, std::move(data)));
    }

    // Pushes of other commands are taken and dropped on the way, so a test has to ask for pushes
    // in the order in which they come: one that was skipped cannot be fetched later.
    static Json NextPush(const SocketProbe& probe, RoomCommand command) {
        while (true) {
            const Json envelope = probe.events.Take().second;
            if (envelope["cmd"] == command) return envelope["data"];
        }
    }

    const std::string program = Files::AssetDirectory() / "../../bin/gabblo-server";
    const TempDirectory folder;
    SystemNetwork network{{}};
};

TEST_F(GameServerTest, ServesItsThreePathsAndNothingElse) {
    const std::filesystem::path file = folder / "config.json";
    Files::WriteAtomically(file, R"({"a":1})");
    const GameServer server({.remoteConfigFile = file});

    // The URL is given with a slash at its end here, and the path must be found all the same.
    EXPECT_EQ(Fetch(server.Url() + "/", ServerPaths::internetProbe).status, 204);
    EXPECT_EQ(Fetch(server.Url(), ServerPaths::adsProbe).status, 200);
    // A query after the path must not keep the file from being found.
    EXPECT_EQ(Fetch(server.Url(), "/remote-config.json?fresh").body, R"({"a":1})");
    // These have to be told apart from the three real paths: the file's own name, an encoded climb
    // out of the folder, and Socket.IO's polling transport, which is not offered beside WebSocket.
    for (const char* path : {"/", "/config.json", "/%2e%2e/%2e%2e/etc/passwd", "/socket.io/?EIO=4&transport=polling"}) {
        EXPECT_EQ(Fetch(server.Url(), path).status, 404) << path;
    }

    // The file changes while the server runs: the new content must be served without a restart,
    // and content that is not whole JSON must give an error rather than be passed on.
    Files::WriteAtomically(file, R"({"a":2})");
    EXPECT_EQ(Fetch(server.Url(), ServerPaths::remoteConfig).body, R"({"a":2})");
    Files::WriteAtomically(file, "{half");
    EXPECT_EQ(Fetch(server.Url(), ServerPaths::remoteConfig).status, 500);
}

// With the connections on the rooms' own thread, on one thread of their own, and on several.
TEST_F(GameServerTest, ReferenceClientsPlayAMatchBesideHostileOnes) {
    // The clip goes through a file because the Node script is another process and is handed a
    // path.
    const std::vector<std::uint8_t> clip = OpusVoice::Encode(std::vector<float>(8000, 0.1f), 16000);
    Files::WriteAtomically(folder / "clip", std::string(clip.begin(), clip.end()));
    for (const unsigned linkThreads : {0u, 1u, 3u}) {
        SCOPED_TRACE(linkThreads);
        // Pings come every 50 ms, so many fall within the match, while the long timeouts keep a
        // slow machine from losing a player to the clock.
        const GameServer server({.rules = {.slack = 600, .shortestTurn = 0},
                                 .connectionRules = {.joinTimeout = 600, .pingInterval = 0.05, .pingTimeout = 600},
                                 .linkThreads = linkThreads});
        // The script's whole output is compared, so whatever it prints besides "ok" fails the test
        // and is shown in the message.
        EXPECT_EQ(StartNodePeer("players.js", {server.Url(), folder / "clip"}).ReadToEnd(), "ok\n");
    }
}

TEST_F(GameServerTest, ResumeReplacesAConnectionThatStillLooksAlive) {
    // Set up before the server, so that the log is captured from the server's first line to the
    // check of the token at the end.
    const LogCapture log;
    // With no wait for an opponent, FindMatch from a single player is enough to start a match.
    const GameServer server({.rules = {.quickMatchWait = 0, .slack = 600}});
    SocketProbe first = Connect(server.Url());
    Ask(first, RoomCommand::FindMatch, {{"profile", BuildProfile("Ada", "Char_1", "1.0.0")}});
    const Json start = NextPush(first, RoomCommand::MatchStart);

    SocketProbe second = Connect(server.Url());
    // The first connection is still open at this point. The code, the seat and the token from
    // MatchStart are what let the second one take over its seat.
    const Json ack =
        Ask(second, RoomCommand::Resume, {{"code", start["code"]}, {"seat", 0}, {"token", start["resumeToken"]}});
    EXPECT_EQ(ack["data"]["phase"], "loading");
    EXPECT_EQ(first.states.Take(), "disconnect");
    // An acknowledgement alone would not show that the seat has moved: the match must also go on
    // to its next step for the new connection.
    Ask(second, RoomCommand::RoundLoaded, {{"round", 1}});
    EXPECT_EQ(NextPush(second, RoomCommand::RoundPrepare)["round"], 1);
    // Whoever holds the token can take the seat, so it must not appear in the log.
    EXPECT_FALSE(log.Has(start["resumeToken"].get<std::string>()));
}

TEST_F(GameServerTest, ConnectionsAreBoundedAndTheirPlacesFreed) {
    const GameServer server({.connectionRules = {.maxConnections = 1}});
    SocketProbe first = Connect(server.Url());
    // The refused probe is a temporary that is gone at the end of this statement, so it cannot
    // hold a place in what follows.
    EXPECT_THAT(SocketProbe(network, {server.Url(), 60s}).states.Take(), StartsWith("connect_error"));

    // The server learns of the hang-up a little later, so the fetch is repeated until it succeeds.
    // The loop has no limit of its own: a place that was never freed would keep the test here.
    first.socket.reset();
    while (!Fetch(server.Url(), ServerPaths::internetProbe).Succeeded()) std::this_thread::sleep_for(5ms);
}

// How many of a process's threads have each nice value.
std::map<int, int> ThreadsByNice(const std::string& process = "self") {
    // Linux lists a process's threads under /proc/<pid>/task, and each thread has a nice value of
    // its own there.
    std::map<int, int> counts;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + process + "/task")) {
        const std::string stat = Files::Read(task.path() / "stat").value_or("");
        if (stat.empty()) continue;  // a thread that has just ended
        // The fields after the name, which may hold spaces, from the state on; the nice value is the 17th of them.
        const std::vector<std::string> fields = Text::Split(stat.substr(stat.rfind(')') + 2), ' ');
        // For "7 (my app) S 1 ..." the split starts at "S", which is field 3 of the stat line, so
        // index 16 is field 19, the nice value. Searching for the last ')' copes with a name that
        // holds one itself.
        ++counts[std::stoi(fields.at(16))];
    }
    return counts;
}

TEST_F(GameServerTest, TheScorersGoBeforeTheThreadsThatServeTheNetwork) {
    const int nice = getpriority(PRIO_PROCESS, 0);
    // Counted before the server starts, so that threads the test process already has are part of
    // the expectation.
    std::map<int, int> expected = ThreadsByNice();
    // The rooms' thread and both link threads stand back; the scorers, started from this thread, do not, and leave
    // them a core where there are several.
    const auto cores = static_cast<int>(WorkerPool::UsableCores());
    // With four cores three scorers are expected, and with one core still one. Both this line and
    // the next add to the counts instead of setting them, since the two keys are the same when the
    // nice value is already 19.
    expected[nice] += cores > 1 ? cores - 1 : 1;
    // Three threads: the rooms' thread and two link threads. From a nice value of 16 the sum would
    // be 21, which is held at 19.
    expected[std::min(nice + 5, 19)] += 3;  // the least priority there is
    const GameServer server({.linkThreads = 2, .networkNiceness = 5});
    // A thread may show its new nice value only some time after the server's constructor has
    // returned, so this polls for 500 times 10 ms, about 5 s. The comparison below then prints
    // both maps if they still differ.
    for (int tries = 0; ThreadsByNice() != expected && tries < 500; ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ThreadsByNice(), expected);
}

TEST_F(GameServerTest, TheGamesOwnServerHoldsNoShares) {
    // One connection per address is set on purpose: the second probe comes from the same address
    // and gets in only because the shares are off.
    const GameServer server({.connectionRules = {.maxConnectionsPerAddress = 1}, .sharesPerAddress = false});
    const SocketProbe first = Connect(server.Url());
    SocketProbe second = Connect(server.Url());
    const Json guess{{"code", "ZZZZZZ"}, {"profile", BuildProfile("Ada", "Char_1", "1.0.0")}};
    // Twelve wrong codes in a row must each be answered as not found, with no limit on guesses
    // stepping in.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Ask(second, RoomCommand::JoinRoom, guess)["err"], RoomError::NotFound);
}

TEST_F(GameServerTest, DropsPeersThatNeverJoinOrStopAnsweringPings) {
    // The first pass never joins and has 10 ms to do so. The second joins and has 600 s for it, so
    // what ends that connection is the ping it leaves unanswered.
    for (const bool joins : {false, true}) {
        const GameServer server(
            {.connectionRules = {.joinTimeout = joins ? 600 : 0.01, .pingInterval = 0.01, .pingTimeout = 0.01}});
        // Declared before the loop, so that it is still there for a callback that runs while the
        // loop is being destroyed.
        const Mailbox<Link::End> ended;
        EventLoop loop;
        const DialOptions dial{*Url::Parse(server.Url()), {"127.0.0.1"}, {}, 1000};
        // The capture makes a copy that is not const, which lets the path be set in it.
        loop.Post([&, dial = dial]() mutable {
            dial.url.path = "/socket.io/?transport=websocket&EIO=4";
            Dial(loop, dial, [&](std::shared_ptr<Link> link, const std::string& error) {
                // This returns from the lambda alone; the test goes on to wait for the end of a
                // link.
                ASSERT_TRUE(link) << error;
                link->Start({.onEnd = [&](Link::End end, const std::string&) { ended(end); }});
                // "4" is Engine.IO's message and "0" Socket.IO's connect, which together join the
                // default namespace. Nothing here replies to the server's pings.
                if (joins) link->Send({"40"});
            });
        });
        EXPECT_EQ(ended.Take(), Link::End::Lost);
    }
}

struct RawOptions {
    std::optional<int> window;  ///< the socket's receive buffer, that small
    std::string from = "127.0.0.1";
    bool sendsHead = true;  ///< else it is a head that never comes
};

/// A client on a raw socket, which opens a WebSocket at `port` of 127.0.0.1 and sends Socket.IO text frames.
class RawClient {
public:
    // A connection that fails leaves isOpen false and throws nothing; Write then sends nothing and
    // returns false.
    explicit RawClient(std::uint16_t port, const RawOptions& options = {})
        : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        // Has to come before connect, because the window is negotiated in the handshake. Linux
        // adjusts the value it is given, so the buffer is small but not exactly this size.
        if (options.window) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &*options.window, sizeof *options.window);
        // The port stays 0, which lets the kernel choose a free one for the client's end.
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, options.from.c_str(), &local.sin_addr);
        bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        isOpen = connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
        if (!options.sendsHead) return;
        // The head is sent without waiting for its answer. AwaitUpgrade looks at the status and
        // not at the accept key, so a constant key will do.
        Write(
            "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }
    // A copy would close the same descriptor twice. With no move either, clients are kept in a
    // deque, whose elements stay where they were built as it grows.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(descriptor); }

    /// Reads the answer to the head, and nothing after it; false when there is none.
    bool AwaitUpgrade() {
        std::string head;
        for (char byte; !head.ends_with("\r\n\r\n");) {
            // One byte at a time, because the server's first frame may follow the head directly.
            // Bytes read too far would be lost to Next, which parses only what it has received
            // itself. For the same reason this has to be called before Next.
            if (recv(descriptor, &byte, 1, 0) != 1) return false;
            head += byte;
        }
        return head.starts_with("HTTP/1.1 101");
    }

    /// A frame masked with a key of zeros, which leaves the payload as it is; `head` is its first byte.
    static std::string Framed(std::string_view payload, char head = '\x81') {
        // The default first byte, 0x81, is a whole text message: 0x80 marks the last frame and 1
        // is the opcode for text. Tests pass others to build fragments and pings.
        std::string frame{head};
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            // 0xfe is the mask bit with 126, which announces a length of two bytes, high byte
            // first: 300 bytes give fe 01 2c. The eight-byte form is not written, so a payload has
            // to stay below 65536 bytes.
            frame += {'\xfe', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xff)};
        }
        return frame + std::string(4, '\0') + std::string(payload);
    }

    // Engine.IO's "4" and Socket.IO's event "2", then the id if an answer is wanted, then the
    // event's name and data as an array. With id 7 the text begins with "427[", and the
    // acknowledgement to it begins with "437".
    static std::string RequestText(RoomCommand command, Json data, std::optional<int> ackId = {}) {
        return "42" + (ackId ? std::to_string(*ackId) : "") +
               Json::array({roomRequestEvent, BuildEnvelope(command, std::move(data))}).dump();
    }

    void Send(const std::string& text) { Write(Framed(text)); }

    // Sent without an id, so no acknowledgement comes back; a test sees the effect in what the
    // server pushes.
    void Request(RoomCommand command, Json data) { Send(RequestText(command, std::move(data))); }

    /// False once the socket has failed.
    bool Write(const std::string& bytes) {
        // The send blocks until the kernel has taken all the bytes, and a count that falls short
        // means that the connection failed on the way. MSG_NOSIGNAL turns a write to a closed
        // connection into an error, where the signal would end the test process.
        if (isOpen) isOpen = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
        return isOpen;
    }

    struct Received {
        int opcode;  ///< none once the connection has ended
        std::string payload;
    };

    /// The server's next frame; with `waits` false, none unless one is there already.
    std::optional<Received> Next(bool waits = true) {
        // Frames already received are handed out before the socket is read again, since one read
        // may bring several. With `waits` true the result always holds a value, a frame or opcode
        // -1, which is why callers use it unchecked.
        while (true) {
            if (std::optional<Received> frame = TakeFrame()) return frame;
            char bytes[4096];
            const ssize_t size = recv(descriptor, bytes, sizeof bytes, waits ? 0 : MSG_DONTWAIT);
            // Must be tested before the line below, which would report a connection that is merely
            // quiet as ended. A frame that has come in part stays in the input for the next call.
            if (size < 0 && !waits && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
            if (size <= 0) return Received{-1, {}};
            input.append(bytes, size);
        }
    }

    /// Reads at most `bytes` every tenth of a second until nothing has come for 2 s: how many came in all, or none
    /// when the server ended the connection.
    std::optional<std::size_t> ReadSlowly(std::size_t bytes) {
        // Counts raw bytes straight from the socket, frame heads included, and passes by the input
        // that Next fills. With 230 bytes at a time it reads at most about 2300 bytes a second.
        std::size_t total = 0;
        std::string buffer(bytes, '\0');
        for (pollfd wait{descriptor, POLLIN, 0}; poll(&wait, 1, 2000) == 1;) {
            const ssize_t got = recv(descriptor, buffer.data(), buffer.size(), 0);
            if (got <= 0) return std::nullopt;
            total += got;
            std::this_thread::sleep_for(100ms);
        }
        return total;
    }

private:
    // Takes one whole frame off the front of the input, or leaves the input as it was when the
    // frame is not complete yet. A server's frames carry no mask, so the payload follows the
    // length directly.
    std::optional<Received> TakeFrame() {
        if (input.size() < 2) return std::nullopt;
        // A char may be signed, and a byte of 0x80 or more would otherwise spoil the length.
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(input[i]); };
        std::size_t at = 2, length = byte(1) & 0x7f;
        if (length >= 126) {
            const std::size_t bytes = length == 126 ? 2 : 8;
            if (input.size() < 2 + bytes) return std::nullopt;
            length = 0;
            // The length has its high byte first. For 01 2c it goes from 0 to 1 to 300, and the
            // payload then starts at byte 4.
            for (std::size_t i = 0; i < bytes; ++i) length = length << 8 | byte(2 + i);
            at += bytes;
        }
        if (input.size() < at + length) return std::nullopt;
        Received frame{byte(0) & 0x0f, input.substr(at, length)};
        input.erase(0, at + length);
        return frame;
    }

    int descriptor;
    bool isOpen;
    // Bytes received but not yet returned as frames; it may end in the middle of one.
    std::string input;
};

/// A lobby's host, and a reader on a raw socket with a receive buffer of 1 KiB that has joined it: each change of the
/// room's settings is pushed to the reader too.
class ReaderInLobbyTest : public GameServerTest {
protected:
    void SetUp() override {
        const Json profile = BuildProfile("Ada", "Char_1", "1.0.0");
        const Json created =
            Ask(host, RoomCommand::CreateRoom, {{"profile", profile}, {"config", RoomConfig{}.ToJson()}});
        ASSERT_TRUE(reader.AwaitUpgrade());
        // The namespace has to be joined before the server takes a request on this connection.
        reader.Send("40");
        reader.Request(RoomCommand::JoinRoom, {{"code", created["data"]["code"]}, {"profile", profile}});
        // The reader's request asks for no answer, so the host's push is what shows that the
        // reader is in the room. Without this wait a test could change the settings before the
        // reader is there to be told.
        NextPush(host, RoomCommand::PlayerJoined);
    }

    // The host and the reader need the running server's URL, so they have to be declared after it.
    // The raw reader answers no pings, and the long interval keeps them out of these tests.
    const GameServer server{{.connectionRules = {.pingInterval = 600, .pingTimeout = 600}}};
    SocketProbe host = Connect(server.Url());
    RawClient reader{Url::Parse(server.Url())->port, {.window = 1024}};
};

TEST_F(ReaderInLobbyTest, AReaderThatTakesNothingIsDropped) {
    // Each change of the settings is told to the reader too, until what it leaves unread has filled its window and
    // then stayed on the server for longer than a reader that is there would take.
    bool hasLeft = false;
    for (int changes = 0; !hasLeft && changes < 600; ++changes) {
        // Alternating between 5 and 3 makes every request a real change.
        Ask(host, RoomCommand::SetConfig, {{"rounds", changes % 2 == 0 ? 5 : 3}});
        // The host is told when the reader is dropped, so its pushes are searched for that after
        // each change. At 100 ms a round the test gives up after about a minute.
        while (!host.events.IsEmpty()) {
            if (host.events.Take().second["cmd"] == RoomCommand::PlayerLeft) hasLeft = true;
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(hasLeft);
}

/// Each of `addresses` addresses of 127.0.1.0/24 holds `each` connections that never send their heads.
std::deque<RawClient> SlowHeads(std::uint16_t port, int addresses, int each) {
    // The caller has to keep the result, as the connections close with it. The address is the last
    // byte of the IPv4 address, so `addresses` must stay below 256.
    std::deque<RawClient> heads;
    for (int address = 1; address <= addresses; ++address) {
        for (int i = 0; i < each; ++i)
            heads.emplace_back(port, RawOptions{.from = fmt::format("127.0.1.{}", address), .sendsHead = false});
    }
    return heads;
}

TEST_F(GameServerTest, HeadsThatNeverComeMakeWayForNewcomers) {
    const GameServer server({.connectionRules = {.maxConnections = 64, .maxWaitingHeads = 16}});
    // 12 addresses with 8 connections each make 96 heads, more than the 64 places and far more
    // than the 16 that may wait.
    const std::deque<RawClient> heads = SlowHeads(Url::Parse(server.Url())->port, 12, 8);
    SocketProbe host = Connect(server.Url(), "127.0.0.3");
    SocketProbe guest = Connect(server.Url(), "127.0.0.4");
    // Connect goes on after a failure, and a probe that is not connected would leave the requests
    // below without an answer.
    ASSERT_FALSE(HasFailure());
    const Json profile = BuildProfile("Ada", "Char_1", "1.0.0");
    const Json created = Ask(host, RoomCommand::CreateRoom, {{"profile", profile}, {"config", RoomConfig{}.ToJson()}});
    EXPECT_EQ(Ask(guest, RoomCommand::JoinRoom, {{"code", created["data"]["code"]}, {"profile", profile}})["err"],
              RoomError::Ok);
}

// The table full of connections that never join, and more heads that never come than the files left: the server
// still has a file for each newcomer, sooner than those heads' time is up.
TEST_F(GameServerTest, PlacesAndHeadsFitTheFilesThatTheProgramMayOpen) {
    // prlimit sets the limit on open files and then runs the program under it. Port 0 lets the
    // system choose, and the line the program prints tells which port it was.
    ChildProcess child({"prlimit", "--nofile=256", program, "--listen", "127.0.0.1:0"});
    const std::string line = child.ReadLine();
    ASSERT_THAT(line, StartsWith("listening on http://127.0.0.1:"));
    const std::string url = line.substr(line.find("http"));
    const std::uint16_t port = Url::Parse(url)->port;
    std::deque<RawClient> crowd;
    for (int i = 0; i < 192; ++i) {
        // Waiting for each answer lets the server deal with one connection before the next
        // arrives. The result is not checked, since the test is about the two newcomers below.
        crowd.emplace_back(port, RawOptions{.from = fmt::format("127.0.2.{}", i % 4 + 1)}).AwaitUpgrade();
    }
    // 128 more connections on top of the 192 above make 320, beyond the 256 files that the process
    // may have open.
    const std::deque<RawClient> heads = SlowHeads(port, 2, 64);
    for (const char* from : {"127.0.0.3", "127.0.0.4"}) {
        // Five seconds instead of the usual sixty, so that a newcomer who gets in only when the
        // silent heads time out does not pass unless that is quick too.
        EXPECT_EQ(SocketProbe(network, {.url = url, .connectTimeout = 5s, .localAddress = from}).states.Take(),
                  "connect");
    }
}

// Neighbours at the player's address dial again and again, as fast as they are answered, or 50 times a second and
// hang up at once: the player waits its turn, and gets in, and in again to resume its match.
TEST_F(GameServerTest, ANeighboursDialLoopLeavesThePlayerItsTurn) {
    const GameServer server({.rules = {.quickMatchWait = 0, .slack = 600},
                             .connectionRules = {.dialsPerSecondPerAddress = 4, .dialBurstPerAddress = 2}});
    const std::uint16_t port = Url::Parse(server.Url())->port;
    // The threads are declared after the server, so on the way out they are asked to stop and
    // joined while it still runs.
    std::vector<std::jthread> neighbours;
    for (int i = 0; i < 2; ++i) {
        neighbours.emplace_back([port](std::stop_token stop) {
            while (!stop.stop_requested()) RawClient(port, {.from = "127.0.0.2"}).AwaitUpgrade();
        });
    }
    neighbours.emplace_back([port](std::stop_token stop) {
        // The client is a temporary, so its connection is closed as soon as its head has been
        // sent.
        for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) RawClient(port, {.from = "127.0.0.2"});
    });
    // Kept in an optional so that the player can be made to hang up in the middle of the test. It
    // has the neighbours' address and so shares their allowance of dials.
    std::optional<SocketProbe> first(Connect(server.Url(), "127.0.0.2"));
    ASSERT_FALSE(HasFailure());
    Ask(*first, RoomCommand::FindMatch, {{"profile", BuildProfile("Ada", "Char_1", "1.0.0")}});
    const Json start = NextPush(*first, RoomCommand::MatchStart);
    first.reset();

    SocketProbe again = Connect(server.Url(), "127.0.0.2");
    ASSERT_FALSE(HasFailure());
    const Json ack =
        Ask(again, RoomCommand::Resume, {{"code", start["code"]}, {"seat", 0}, {"token", start["resumeToken"]}});
    EXPECT_EQ(ack["err"], RoomError::Ok);
}

// The burst, some 19.7 KB, takes the reader about 10 s, but it takes something every second.
TEST_F(ReaderInLobbyTest, ASlowReaderKeepsItsConnection) {
    // Each change of the settings tells the reader the whole room.
    for (int change = 0; change < 39; ++change) {
        EXPECT_EQ(Ask(host, RoomCommand::SetConfig, {{"rounds", change % 2 == 0 ? 5 : 3}})["err"], RoomError::Ok);
    }
    // At 230 bytes every tenth of a second the reader is slow, but never silent for long.
    const std::optional<std::size_t> read = reader.ReadSlowly(230);
    ASSERT_TRUE(read);
    EXPECT_GT(*read, 19000) << *read;
    // Having read the bytes does not show that the connection still works both ways; a request
    // that reaches the host does.
    reader.Request(RoomCommand::SetReady, {{"ready", true}});
    Json push;
    // Also stops at PlayerLeft, so a reader that was dropped fails the comparison below instead of
    // leaving the test waiting for a push that cannot come.
    do push = host.events.Take().second;
    while (push["cmd"] != RoomCommand::ReadyChanged && push["cmd"] != RoomCommand::PlayerLeft);
    EXPECT_EQ(push["cmd"], RoomCommand::ReadyChanged);
}

// A frame far larger than the kernel's buffers, as a full room's reveal is, counts as taken as it goes.
TEST(LinkTest, ASlowReaderTakesAFrameLargerThanTheKernelHolds) {
    // Lets each head be dealt with as soon as it has come.
    struct Welcome : Guest {
        Turn OnHead(std::string_view, bool) override { return Turn::Now; }
    };
    const Mailbox<Link::End> ended;
    EventLoop loop;
    Listener listener(loop, {.host = "127.0.0.1",
                             .maxFrameBytes = 1 << 16,
                             .onConnect = [](const std::string&) { return std::make_shared<Welcome>(); },
                             .onGet = [](std::string_view) { return HttpReply{404}; },
                             .acceptsWebSocket = [](std::string_view) { return true; },
                             .onWebSocket =
                                 [&](const std::shared_ptr<Link>& link, Guest&, EventLoop&) {
                                     link->Start({.onEnd = [&](Link::End end, const std::string&) { ended(end); }});
                                     link->Send({std::string(200'000, 'x'), true});
                                 }});
    RawClient reader(listener.Port(), {.window = 4096});
    ASSERT_TRUE(reader.AwaitUpgrade());
    // A payload above 65535 bytes has a head of 2 bytes and a length of 8, hence the 10. At 2048
    // bytes a time this takes at least 98 reads, about 10 s. An empty result, for a connection
    // that was ended, is not equal either.
    EXPECT_EQ(reader.ReadSlowly(2048), 10 + 200'000);  // with its head
    EXPECT_TRUE(ended.IsEmpty());
}

// While no dial could be taken, the next waits in the port's backlog rather than be accepted and closed at once.
TEST(ListenerTest, ADialWaitsInThePortsBacklogWhileThereIsNoRoom) {
    struct Welcome : Guest {
        Turn OnHead(std::string_view, bool) override { return Turn::Now; }
    };
    const Mailbox<Action> waiting;  // the listener's call for when there is room
    // Atomic because the loop's thread counts while the test's thread reads.
    std::atomic<int> dials = 0;
    bool isFull = true;  // on the loop's thread
    EventLoop loop;
    Listener listener(loop,
                      {.host = "127.0.0.1",
                       .maxFrameBytes = 1 << 16,
                       .onConnect =
                           [&](const std::string&) {
                               ++dials;
                               return std::make_shared<Welcome>();
                           },
                       .waitForRoom =
                           [&](Action then) {
                               if (isFull) waiting(std::move(then));
                               return isFull;
                           },
                       .onGet = [](std::string_view) { return HttpReply{404}; },
                       .acceptsWebSocket = [](std::string_view) { return true; },
                       .onWebSocket = [](const std::shared_ptr<Link>& link, Guest&, EventLoop&) { link->Start({}); }});
    // Waits until the listener has asked and been told to hold back; a client that dialled earlier
    // could be accepted before that.
    const Action room = waiting.Take();
    // The connect succeeds without an accept, since the kernel completes the handshake for a
    // connection in the backlog.
    RawClient client(listener.Port());
    // Time for a wrong accept to show, as there is no event to wait for when nothing should
    // happen.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(dials, 0);
    // Both steps run on the loop's thread, where the flag is read too, and the flag has to change
    // first: the listener may ask again as soon as it is called.
    loop.Post([&] {
        isFull = false;
        room();
    });
    EXPECT_TRUE(client.AwaitUpgrade());
    EXPECT_EQ(dials, 1);
}

// A dial's head is read only in its turn, which the listener's owner gives.
TEST(ListenerTest, AHeadIsReadOnlyInItsTurn) {
    struct Welcome : Guest {
        explicit Welcome(std::atomic<int>& heads) : heads(heads) {}
        Turn OnHead(std::string_view, bool) override {
            ++heads;
            return Turn::Now;
        }
        // A reference to the test's own counter, which is declared before the loop and the
        // listener and so outlives them.
        std::atomic<int>& heads;
    };
    const Mailbox<Action> turns;  // the listener's calls that read a head
    std::atomic<int> heads = 0;
    EventLoop loop;
    Listener listener(loop,
                      {.host = "127.0.0.1",
                       .maxFrameBytes = 1 << 16,
                       .onConnect = [&](const std::string&) { return std::make_shared<Welcome>(heads); },
                       .awaitHead = [&](Guest&, EventLoop&, Action read) { turns(std::move(read)); },
                       .onGet = [](std::string_view) { return HttpReply{404}; },
                       .acceptsWebSocket = [](std::string_view) { return true; },
                       .onWebSocket = [](const std::shared_ptr<Link>& link, Guest&, EventLoop&) { link->Start({}); }});
    RawClient client(listener.Port());
    const Action read = turns.Take();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(heads, 0) << "the head has come, but not its turn";
    // Posted rather than called here, because reading the head belongs on the loop's thread.
    loop.Post(read);
    EXPECT_TRUE(client.AwaitUpgrade());
    EXPECT_EQ(heads, 1);
}

std::string Repeated(std::string_view piece, int count) {
    std::string bytes;
    // An empty frame takes 6 bytes, 2 of head and 4 of mask, so a million of them make 6 MB;
    // reserving spares the copies as the string grows.
    bytes.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i) bytes += piece;
    return bytes;
}

// One way to load a connection with frames, and whether the server is expected to end the
// connection before it answers the request that follows.
struct FrameFlood {
    std::string name;
    std::string frames;  ///< sent ahead of a request
    int requestFrames = 1;
    bool isCut = true;
};

// Each connection sends its frames at once, then a request, and reads until it is answered or cut off.
TEST_F(GameServerTest, EveryFrameCountsAndAMessageHasABoundOnItsFrames) {
    // The first byte of a frame tells its place in a message: 0x01 opens a text message, 0x00
    // continues it and 0x80 ends it.
    const std::string emptyFragment = RawClient::Framed("", '\x00');
    const std::string lastFragment = RawClient::Framed("", '\x80');
    // One opening frame, 59 empty ones and a last one make 61 frames. Together they spell "3", an
    // Engine.IO pong, so the message itself is an ordinary one.
    const std::string pongInPieces = RawClient::Framed("3", '\x01') + Repeated(emptyFragment, 59) + lastFragment;
    // The last two cases stand on either side of the bound: a request in 64 frames is answered,
    // and the same request in 65 is not.
    const std::vector<FrameFlood> floods{
        {"a message of a million empty fragments",
         RawClient::Framed("3", '\x01') + Repeated(emptyFragment, 1'000'000) + lastFragment},
        {"messages of 61 frames each", Repeated(pongInPieces, 100)},
        {"pings", Repeated(RawClient::Framed("", '\x89'), 100)},
        {"a request in 65 frames", "", 65},
        {"a request in 64 frames", "", 64, false},
    };
    // With all three times at 600 s, a connection that ends was ended for its frames and not by a
    // clock.
    const GameServer server({.connectionRules = {.joinTimeout = 600, .pingInterval = 600, .pingTimeout = 600}});
    const std::string request = RawClient::RequestText(
        RoomCommand::CreateRoom,
        {{"profile", BuildProfile("Ada", "Char_1", "1.0.0")}, {"config", RoomConfig{}.ToJson()}}, 7);
    for (const auto& [name, frames, requestFrames, isCut] : floods) {
        SCOPED_TRACE(name);
        RawClient client(Url::Parse(server.Url())->port);
        ASSERT_TRUE(client.AwaitUpgrade());
        client.Send("40");
        std::string pieces;
        // Rounded down, with the remainder in the last frame: 200 bytes in 64 frames give 63
        // frames of 3 bytes and one of 11.
        const std::size_t step = request.size() / requestFrames;
        for (int i = 0; i < requestFrames; ++i) {
            const bool isLast = i == requestFrames - 1;
            // A request in one frame gets both marks, 0x81; otherwise the first has 0x01, those
            // between 0x00 and the last 0x80.
            const char head = static_cast<char>((i == 0 ? 0x01 : 0x00) | (isLast ? 0x80 : 0x00));
            pieces += RawClient::Framed(request.substr(i * step, isLast ? std::string::npos : step), head);
        }
        // The result is not looked at, because the server may rightly cut the connection while the
        // bytes are still being sent.
        client.Write(frames + pieces);
        int pongs = 0;
        std::optional<RawClient::Received> frame;
        do {
            frame = client.Next();
            // Opcode 0xa is a pong, 0x8 a close and -1 the end of the connection. A text that
            // starts with "437" acknowledges the request, which was given the id 7.
            pongs += frame->opcode == 0xa;
        } while (frame->opcode != 0x8 && frame->opcode != -1 && !frame->payload.starts_with("437"));
        EXPECT_EQ(!frame->payload.starts_with("437"), isCut);
        EXPECT_LE(pongs, 40) << "a ping costs ten frames";
    }
}

// The server closes a connection that never joined, whose peer then sends fragments instead of its close.
TEST_F(GameServerTest, AConnectionBeingClosedIsReadNoMoreThanItHadOnItsWay) {
    const GameServer server({.connectionRules = {.joinTimeout = 0.01, .pingInterval = 600, .pingTimeout = 600}});
    RawClient client(Url::Parse(server.Url())->port);
    ASSERT_TRUE(client.AwaitUpgrade());
    // The frame is empty on the first pass, so at least one is read. The loop ends at the server's
    // close, to which this client never replies with its own.
    for (std::optional<RawClient::Received> frame; !frame || (frame->opcode != 0x8 && frame->opcode != -1);) {
        frame = client.Next();
    }
    // Two million frames of 6 bytes make 12 MB, more than the socket's buffers are meant to take.
    // The write therefore blocks while the server is not reading, and fails once the server ends
    // the connection; it would succeed if the server read them all.
    const std::string fragments = RawClient::Framed("3", '\x01') + Repeated(RawClient::Framed("", '\x00'), 2'000'000);
    EXPECT_FALSE(client.Write(fragments)) << "they back up until the server gives up on the close";
}

// Eight addresses of sixteen connections each send 100 pings on every connection, while a pair plays beside them.
TEST_F(GameServerTest, PingsFromManyAddressesLeaveAPairAnswered) {
    const GameServer server(
        {.connectionRules = {.joinTimeout = 600, .pingInterval = 600, .pingTimeout = 600}, .linkThreads = 1});
    const std::uint16_t port = Url::Parse(server.Url())->port;
    const std::string pings = Repeated(RawClient::Framed("", '\x89'), 100);
    // Taken before the first flooder connects, so the time measured covers the whole life of each
    // of them and the bound below is not too tight for any.
    const auto flooded = std::chrono::steady_clock::now();
    std::deque<RawClient> flooders;
    for (int address = 1; address <= 8; ++address) {
        const std::string from = "127.0.1." + std::to_string(address);
        for (int i = 0; i < 16; ++i) {
            // The reference stays good as more are added, since a deque does not move its elements
            // when it grows at the end.
            RawClient& flooder = flooders.emplace_back(port, RawOptions{.from = from});
            ASSERT_TRUE(flooder.AwaitUpgrade());
            flooder.Write(pings);
        }
    }

    const Json profile = BuildProfile("Ada", "Char_1", "1.0.0");
    SocketProbe host = Connect(server.Url());
    const Json created = Ask(host, RoomCommand::CreateRoom, {{"profile", profile}, {"config", RoomConfig{}.ToJson()}});
    ASSERT_EQ(created["err"], RoomError::Ok);
    SocketProbe guest = Connect(server.Url());
    EXPECT_EQ(Ask(guest, RoomCommand::JoinRoom, {{"code", created["data"]["code"]}, {"profile", profile}})["err"],
              RoomError::Ok);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Ask(host, RoomCommand::SetConfig, {{"rounds", i % 2 == 0 ? 3 : 5}})["err"], RoomError::Ok);
    }
    // Connect has taken the first state of both, so a state found here would be a later change.
    EXPECT_TRUE(host.states.IsEmpty() && guest.states.IsEmpty()) << "neither was disconnected";

    int mostPongs = 0;
    for (RawClient& flooder : flooders) {
        int pongs = 0;
        // Reads without waiting, so this counts the pongs that have come by now and stops at the
        // first moment with none, or at the end of the connection.
        for (std::optional<RawClient::Received> frame;
             (frame = flooder.Next(false)) && frame->opcode != 0x8 && frame->opcode != -1;) {
            pongs += frame->opcode == 0xa;
        }
        mostPongs = std::max(mostPongs, pongs);
    }
    // The frames wait their turns meanwhile, and a connection's frames refill at 50 a second: 5 pings.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - flooded).count();
    // After 2 s, for example, a connection may have had 50 of its 100 pings answered.
    EXPECT_LE(mostPongs, 40 + 5 * seconds) << "a ping costs ten of its connection's frames";
}

// Clients dial, shake hands and ask while the server stops, with their connections on three threads of their own.
TEST_F(GameServerTest, StopsSafelyWithHandshakesInFlightAndTheRoomsBusy) {
    const Json guess =
        BuildEnvelope(RoomCommand::JoinRoom, {{"code", "ZZZZZZ"}, {"profile", BuildProfile("Ada", "Char_1", "1.0.0")}});
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        // In an optional, so that the server can be stopped at a chosen moment while the clients
        // go on.
        std::optional<GameServer> server(GameServer::Options{.sharesPerAddress = false, .linkThreads = 3});
        const std::uint16_t port = Url::Parse(server->Url())->port;
        std::atomic<int> asking = 0;
        std::vector<std::jthread> clients;
        for (int i = 0; i < 4; ++i) {
            // The number is captured by value, because the loop changes it while the threads run.
            clients.emplace_back([&, i](std::stop_token stop) {
                std::deque<RawClient> open;
                while (!stop.stop_requested()) {
                    RawClient& client = open.emplace_back(port);
                    // Half of them wait for nothing, so that some are always in their handshakes.
                    if (i % 2 == 0 && client.AwaitUpgrade()) {
                        client.Send("40");
                        // The answers are never read, so the server is left with work for the
                        // rooms and with bytes to send when it is told to stop.
                        for (int request = 0; request < 30; ++request) client.Request(RoomCommand::CreateRoom, {});
                        // Counts connections that have sent all their requests. The server is
                        // stopped after 20 of them, so that it is surely busy by then.
                        ++asking;
                    }
                    // Closing the oldest connection keeps each thread from using up the process's
                    // files.
                    if (open.size() > 50) open.pop_front();
                }
            });
        }
        while (asking < 20) std::this_thread::sleep_for(1ms);
        server.reset();
    }
}

// The name is passed to the script and is also the end of the test's own name, so it has to be
// unique and made of characters that GoogleTest accepts there.
struct Attack {
    std::string name;
    GameServer::Options options;
};

class ServerUnderAttackTest : public GameServerTest, public testing::WithParamInterface<Attack> {};

// Each attacker is at 127.0.0.2, at addresses of 127.0.1.0/24 where there are many, or behind the proxy 127.0.0.9 in
// the cases that trust it. The default shares hold except where a case makes them smaller.
TEST_P(ServerUnderAttackTest, OneAddressLeavesTheOthersAlone) {
    const std::vector<std::uint8_t> clip = OpusVoice::Encode(std::vector<float>(8000, 0.1f), 16000);
    Files::WriteAtomically(folder / "clip", std::string(clip.begin(), clip.end()));
    std::vector<float> voice(16000 * 8);
    // A tone that rises: its phase advances by 0.05 radians a sample at the start and by about
    // 0.31 at the end, since the square term adds twice 1e-6 times i. The take is thus long and
    // keeps changing, unlike the constant clip.
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] = 0.3f * std::sin(static_cast<float>(i) * (0.05f + 1e-6f * static_cast<float>(i)));
    const std::vector<std::uint8_t> take = OpusVoice::Encode(voice, 16000);
    Files::WriteAtomically(folder / "take", std::string(take.begin(), take.end()));
    GameServer::Options options = GetParam().options;
    // Set on a copy, as the parameter is const, and for all cases alike.
    options.linkThreads = 3;  // as a public server reads and writes, beside the rooms' thread
    const GameServer server(options);
    EXPECT_EQ(
        StartNodePeer("strangers.js", {server.Url(), GetParam().name, folder / "clip", folder / "take"}).ReadToEnd(),
        "ok\n");
}

// Each case narrows the limit it is about and leaves the others at their defaults. A rate of 1e-3
// a second gives one more in 1000 s, so within a test the burst is in effect the whole allowance.
INSTANTIATE_TEST_SUITE_P(
    Shares, ServerUnderAttackTest,
    testing::Values(
        Attack{"connections", {.connectionRules = {.maxConnectionsPerAddress = 3}}},
        Attack{"proxy", {.connectionRules = {.maxConnectionsPerAddress = 3}, .trustedProxies = {"127.0.0.9"}}},
        Attack{"searches", {}}, Attack{"abandoned", {.rules = {.quickMatchWait = 0}}}, Attack{"guesses", {}},
        Attack{"fullTable", {.connectionRules = {.maxConnections = 5, .maxConnectionsPerAddress = 4}}},
        Attack{"sixtyFour", {.trustedProxies = {"127.0.0.9"}}},
        Attack{
            "proxiedEviction",
            {.connectionRules = {.maxConnections = 5, .maxConnectionsPerAddress = 4}, .trustedProxies = {"127.0.0.9"}}},
        Attack{"rightResume", {.rules = {.quickMatchWait = 0}}},
        Attack{"matchInPlay", {.rules = {.quickMatchWait = 0}}}, Attack{"filledRooms", {.rules = {.maxRooms = 1000}}},
        Attack{"abandonedEverywhere", {.rules = {.maxRooms = 200, .quickMatchWait = 0}}},
        Attack{"seatedTable", {.connectionRules = {.maxConnections = 5, .maxConnectionsPerAddress = 4}}},
        Attack{"addressRequests",
               {.rules = {.requestsPerSecondPerAddress = 1e-3, .requestBurstPerAddress = 10, .quickMatchWait = 0}}},
        Attack{"pairedRooms", {.rules = {.maxRooms = 16}}},
        Attack{"householdInMatch", {.connectionRules = {.maxConnections = 12, .maxConnectionsPerAddress = 4}}},
        Attack{"getOnFullTable", {.connectionRules = {.maxConnections = 5, .maxConnectionsPerAddress = 4}}},
        Attack{"resumeFlood", {}},
        Attack{"dials",
               {.connectionRules = {.headTimeout = 0.5, .dialsPerSecondPerAddress = 1e-3, .dialBurstPerAddress = 3}}},
        Attack{"siblings",
               {.rules = {.requestsPerSecondPerAddress = 1e-3,
                          .requestBurstPerAddress = 10,
                          .quickMatchWait = 0,
                          .slack = 600,
                          .shortestTurn = 0}}},
        Attack{"scorers", {.rules = {.quickMatchWait = 0, .slack = 600}}},
        Attack{"takesWaiting", {.rules = {.takesWaitingPerAddress = 2, .quickMatchWait = 0, .slack = 600}}},
        Attack{"pace", {.rules = {.quickMatchWait = 0, .slack = 600, .shortestTurn = 1000}}}),
    [](const auto& info) { return info.param.name; });

TEST(TrustedProxiesTest, TheClientIsTheRightmostAddressThatIsNoTrustedProxy) {
    const TrustedProxies proxies({"10.0.0.0/8", "192.168.1.1", "fd00::/8"});
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"203.0.113.1", "198.51.100.7", "203.0.113.1"},
        {"::ffff:203.0.113.1", "", "203.0.113.1"},
        {"10.1.2.3", "", "10.1.2.3"},
        {"10.1.2.3", "198.51.100.7", "198.51.100.7"},
        {"10.1.2.3", " 198.51.100.6 ,198.51.100.7 ", "198.51.100.7"},
        {"10.1.2.3", "198.51.100.7, 192.168.1.1,10.9.9.9", "198.51.100.7"},
        {"192.168.1.1", "2001:db8::1, fd12::1", "2001:db8::1"},
        {"192.168.1.1", "::ffff:198.51.100.7", "198.51.100.7"},
        {"10.1.2.3", "198.51.100.7, unknown, 10.9.9.9", "10.9.9.9"},
        {"10.1.2.3", "10.9.9.9, 10.8.8.8", "10.9.9.9"},
        {"192.168.1.2", "198.51.100.7", "192.168.1.2"},
        {"11.0.0.1", "198.51.100.7", "11.0.0.1"},
        // As proxies write them: with a port, in brackets, with a zone, through NAT64.
        {"10.1.2.3", "198.51.100.7:5678", "198.51.100.7"},
        {"10.1.2.3", "[2001:db8::1]", "2001:db8::1"},
        {"10.1.2.3", "[2001:db8::1]:443", "2001:db8::1"},
        {"10.1.2.3", "198.51.100.7, [fd00::5]:80, 10.9.9.9:1", "198.51.100.7"},
        {"10.1.2.3", "fe80::1%eth0", "fe80::1"},
        {"10.1.2.3", "[fe80::1%25eth0]:8080", "fe80::1"},
        {"10.1.2.3", "64:ff9b::198.51.100.7", "198.51.100.7"},
        {"10.1.2.3", "64:ff9b::c633:6407", "198.51.100.7"},
        {"fe80::9%eth1", "198.51.100.7", "fe80::9"},
        {"10.1.2.3", "198.51.100.7:", "10.1.2.3"},
        {"10.1.2.3", "198.51.100.7:80x", "10.1.2.3"},
        {"10.1.2.3", "[2001:db8::1]x", "10.1.2.3"},
        {"10.1.2.3", "[2001:db8::1", "10.1.2.3"},
    };
    for (const auto& [peer, forwardedFor, client] : cases) {
        EXPECT_EQ(proxies.ClientOf(peer, forwardedFor), client) << peer << " for " << forwardedFor;
    }
    // A prefix longer than the address, an unfinished one, a name and a short address are all
    // refused when the list is built, so a mistyped entry cannot pass unnoticed.
    for (const char* wrong : {"10.0.0.0/33", "10.0.0.0/", "10.0.0.0/8x", "fd00::/129", "host.example", "10.0.0"}) {
        EXPECT_THROW(TrustedProxies({wrong}), std::runtime_error) << wrong;
    }
    // A prefix of 0 covers its own family alone: all of IPv4 says nothing about an IPv6 address.
    EXPECT_TRUE(TrustedProxies({"0.0.0.0/0"}).Contains("1.2.3.4"));
    EXPECT_FALSE(TrustedProxies({"0.0.0.0/0"}).Contains("2001:db8::1"));
    EXPECT_TRUE(TrustedProxies({"::/0"}).Contains("2001:db8::1"));
    EXPECT_TRUE(TrustedProxies({"fe80::/64"}).Contains("fe80::1%eth0"));
}

TEST(TrustedProxiesTest, AHeaderThatCannotBeReadIsLoggedOnce) {
    const LogCapture log;
    const TrustedProxies proxies({"10.0.0.0/8"});
    // A copy counts as the same for the log: of the six unreadable headers below, three go through
    // each object, and one line in all is expected.
    const TrustedProxies copy = proxies;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(proxies.ClientOf("10.1.2.3", "198.51.100.7, unknown"), "10.1.2.3");
        EXPECT_EQ(copy.ClientOf("10.1.2.4", "198.51.100.7, garbage"), "10.1.2.4");
        // No header at all is an ordinary case and not an unreadable one.
        EXPECT_EQ(proxies.ClientOf("10.1.2.3", ""), "10.1.2.3");
    }
    EXPECT_EQ(log.Count("X-Forwarded-For"), 1);
    EXPECT_TRUE(log.Has("unknown"));
    // An untrusted peer's header is not read at all.
    EXPECT_EQ(TrustedProxies({"10.0.0.0/8"}).ClientOf("11.0.0.1", "unknown"), "11.0.0.1");
    EXPECT_EQ(log.Count("X-Forwarded-For"), 1);
}

TEST(TrustedProxiesTest, AnIPv6ClientSharesWithItsWhole64) {
    // An IPv6 address is cut to its first four groups and written in lower case, so that two
    // addresses of one /64 give the same text. IPv4 inside IPv6 counts as the IPv4 address:
    // cb00:7107 is 203.0.113.7. 64:ff9b:1:: is outside the NAT64 prefix 64:ff9b::/96 and is
    // treated as plain IPv6. Text that is no address has no share.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"fe80::1%eth0", "fe80::/64"},
        {"64:ff9b::203.0.113.7", "203.0.113.7"},
        {"64:ff9b::cb00:7107", "203.0.113.7"},
        {"64:ff9b:1::203.0.113.7", "64:ff9b:1::/64"},
        {"host.example", std::nullopt},
        {"%eth0", std::nullopt},
    };
    for (const auto& [address, share] : cases) EXPECT_EQ(TrustedProxies::ShareOf(address), share) << address;
}

TEST_F(GameServerTest, ProgramSaysGoodbyeAndCanRestartOnItsPort) {
    ChildProcess first({program, "--listen", "127.0.0.1:0"});
    const std::string line = first.ReadLine();
    ASSERT_THAT(line, StartsWith("listening on http://127.0.0.1:"));
    const std::string url = line.substr(line.find("http"));
    const std::string address = Url::Parse(url)->Authority();
    // Stays connected until the server stops, so that there is someone to be told of it.
    const SocketProbe probe = Connect(url);

    // The first server still holds the port, so the rival has to give up with a message and an
    // exit code of 1.
    ChildProcess rival({program, "--listen", address});
    EXPECT_THAT(rival.ReadLine(), HasSubstr("cannot listen on " + address));
    EXPECT_EQ(rival.Wait(), 1);

    first.Signal(SIGTERM);
    // The order matters to a client: it hears of the shutdown before its connection ends, and can
    // tell this from a lost network.
    NextPush(probe, RoomCommand::ServerShutdown);
    EXPECT_EQ(probe.states.Take(), "disconnect");
    EXPECT_EQ(first.Wait(), 0);

    // The port had an open connection a moment ago, whose remains the kernel may still keep, and
    // the program has to be able to listen there all the same.
    ChildProcess second({program, "--listen", address});
    EXPECT_EQ(second.ReadLine(), line);
    EXPECT_TRUE(Fetch(url, ServerPaths::remoteConfig).Succeeded());
}

// Ten levels unless told otherwise, and none with 0.
TEST_F(GameServerTest, ProgramLowersItsNetworkThreadsAsItIsTold) {
    const int nice = getpriority(PRIO_PROCESS, 0);
    // Each case has the extra arguments and the nice value expected from them, held at 19 as in
    // the kernel.
    for (const auto& [arguments, lowered] :
         std::vector<std::pair<std::vector<std::string>, int>>{{{}, std::min(nice + 10, 19)},
                                                               {{"--network-niceness", "3"}, std::min(nice + 3, 19)},
                                                               {{"--network-niceness", "0"}, nice}}) {
        std::vector<std::string> command{program, "--listen", "127.0.0.1:0"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess server(command);
        ASSERT_THAT(server.ReadLine(), StartsWith("listening on"));
        const auto isLowered = [&] { return ThreadsByNice(std::to_string(server.Id())).contains(lowered); };
        // The line that the program prints may come before its threads have changed their nice
        // value, hence the polling for up to about 5 s.
        for (int tries = 0; !isLowered() && tries < 500; ++tries) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(isLowered()) << lowered;
        // Counts the different nice values and not the threads: two when some threads were lowered
        // and others not, and one when nothing changed, which is also so if the test itself
        // already runs at 19.
        EXPECT_EQ(ThreadsByNice(std::to_string(server.Id())).size(), lowered == nice ? 1u : 2u);
        server.Signal(SIGTERM);
        EXPECT_EQ(server.Wait(), 0);
    }
}

TEST_F(GameServerTest, ProgramAnswersBadOptionsInOneLine) {
    // Valid JSON, but an array and not an object.
    Files::WriteAtomically(folder / "list.json", "[]");
    const std::pair<std::string, std::string> cases[] = {{"--listen", "nonsense"},
                                                         {"--listen", "127.0.0.1:70000"},
                                                         {"--remote-config", folder / "missing.json"},
                                                         {"--remote-config", folder / "list.json"},
                                                         {"--trusted-proxy", "10.0.0.0/99"},
                                                         {"--network-niceness", "20"},
                                                         {"--network-niceness", "ten"}};
    for (const auto& [option, value] : cases) {
        ChildProcess server({program, option, value});
        EXPECT_THAT(server.ReadLine(), HasSubstr(std::filesystem::path(value).filename()));
        EXPECT_EQ(server.ReadToEnd(), "");
        EXPECT_EQ(server.Wait(), 1);
    }
}

}  // namespace
}  // namespace gabblo
