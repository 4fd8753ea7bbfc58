#include <deque>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Json.h"
#include "server/ServerSession.h"

namespace gabblo {
namespace {

// A link that a test feeds by hand. On the loop's thread, like the session.
struct FakeLink : Link {
    void Start(Handlers started) override { handlers = std::move(started); }
    void Send(Frame frame) override { sent.push_back(std::move(frame.data)); }
    void SetReading(bool isOn) override { isReading = isOn; }
    std::size_t Unsent() override { return unsent; }
    std::uint64_t Taken() override { return taken; }
    void Close() override { handlers = {}; }

    Handlers handlers;
    std::vector<std::string> sent;
    bool isReading = true;
    std::size_t unsent = 0;
    std::uint64_t taken = 0;
};

class ServerSessionTest : public testing::Test {
protected:
    struct Connection {
        std::shared_ptr<FakeLink> link = std::make_shared<FakeLink>();
        std::shared_ptr<ServerSession> session;
        std::vector<ServerSession::Reply> replies;  ///< of the events it was sent, unanswered
        bool hasEnded = false;

        /// A message in one frame.
        void Feed(std::string text) {
            Report(Link::FrameKind::Data);
            if (link->handlers.onFrame) link->handlers.onFrame({std::move(text)});
        }
        void Report(Link::FrameKind kind) {
            if (link->handlers.onHeader) link->handlers.onHeader(kind);
        }
    };

    /// Runs `body` on the loop's thread, and waits for it.
    void OnLoop(const std::function<void()>& body) {
        std::promise<void> done;
        loop.Post([&] {
            body();
            done.set_value();
        });
        done.get_future().wait();
    }

    /// With `turns`, it reads each frame after the first in its turn.
    Connection& Open(const std::string& address, ReadTurns* turns = nullptr) {
        Connection& connection = connections.emplace_back();
        OnLoop([&] {
            ServerSession::Handlers handlers{
                .onEvent = [&connection](const std::string&, const Json&,
                                         const ServerSession::Reply& reply) { connection.replies.push_back(reply); },
                .onEnd = [&connection] { connection.hasEnded = true; }};
            connection.session =
                std::make_shared<ServerSession>(loop, rules, std::move(handlers), addressFrames, address, turns);
            connection.session->Start(connection.link);
            connection.Feed("40");
        });
        return connection;
    }

    ~ServerSessionTest() override { loop.Stop(); }  // before the turns that it serves go

    ConnectionRules rules{.maxWaitingRequests = 4, .joinTimeout = 600, .pingInterval = 600};
    std::shared_ptr<AddressBuckets> addressFrames = std::make_shared<AddressBuckets>(1e-3, 1000);
    EventLoop loop;
    ReadTurns turns{loop};
    std::deque<Connection> connections;
};

TEST_F(ServerSessionTest, AConnectionWithFourRequestsWaitingIsReadNoFurtherUntilOneIsAnswered) {
    Connection& client = Open("a");
    OnLoop([&] {
        for (int i = 0; i < 3; ++i) client.Feed(fmt::format(R"(42{}["room:req",{{}}])", i));
        EXPECT_TRUE(client.link->isReading);
        client.Feed(R"(423["room:req",{}])");
        EXPECT_FALSE(client.link->isReading);

        client.replies[1]({{"err", 0}});
        EXPECT_TRUE(client.link->isReading);
        EXPECT_EQ(client.link->sent.back(), R"(431[{"err":0}])");
        client.replies[1]({{"err", 0}});
        client.Feed(R"(42["room:req",{}])");
        EXPECT_FALSE(client.link->isReading) << "a second answer to one request counts for nothing";
    });
}

// With a bucket of 21 frames that never refills, of which each connection's join spends one.
TEST_F(ServerSessionTest, EveryFrameSpendsItsConnectionsFramesBeforeAnythingIsDoneForIt) {
    rules.framesPerSecond = 1e-3;
    rules.frameBurst = 21;
    using enum Link::FrameKind;
    struct Case {
        Link::FrameKind kind;
        int allowed;
    };
    for (const auto [kind, allowed] : {Case{Data, 20}, {Continuation, 20}, {Ping, 2}, {Pong, 20}, {Close, 20}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Connection& client = Open("a" + std::to_string(connections.size()));
        OnLoop([&] {
            int frames = 0;
            for (; !client.hasEnded && frames < 100; ++frames) client.Report(kind);
            EXPECT_EQ(frames, allowed + 1) << "the first past the limit cuts the connection";
            EXPECT_FALSE(client.link->isReading) << "and nothing more is read";
        });
    }
}

TEST_F(ServerSessionTest, AMessageOfTooManyFramesCutsTheConnection) {
    rules.maxFramesPerMessage = 3;
    Connection& client = Open("a");
    OnLoop([&] {
        using enum Link::FrameKind;
        for (const Link::FrameKind kind : {Data, Ping, Continuation, Pong, Continuation, Data, Continuation}) {
            client.Report(kind);
        }
        EXPECT_FALSE(client.hasEnded) << "control frames are no part of the message, and a message starts afresh";
        client.Report(Continuation);
        EXPECT_FALSE(client.hasEnded);
        client.Report(Continuation);
        EXPECT_TRUE(client.hasEnded);
    });
}

TEST_F(ServerSessionTest, AnAddressPastItsShareOfFramesWaitsAndIsNotCutOff) {
    addressFrames = std::make_shared<AddressBuckets>(1e-3, 3);
    Connection& first = Open("a");  // each joins with a frame
    Connection& sibling = Open("a");
    Connection& stranger = Open("b");
    OnLoop([&] {
        first.Feed("6");
        EXPECT_TRUE(first.link->isReading);
        sibling.Feed("6");
        EXPECT_FALSE(sibling.link->isReading);
        first.Feed("6");
        EXPECT_FALSE(first.link->isReading);
        stranger.Feed("6");
        EXPECT_TRUE(stranger.link->isReading);
        EXPECT_FALSE(first.hasEnded || sibling.hasEnded);
    });
}

TEST_F(ServerSessionTest, ControlFramesSpendTheirAddresssFramesOneEach) {
    addressFrames = std::make_shared<AddressBuckets>(1e-3, 3);
    Connection& first = Open("a");
    Connection& sibling = Open("a");
    OnLoop([&] {
        first.Report(Link::FrameKind::Ping);
        EXPECT_TRUE(first.link->isReading);
        sibling.Report(Link::FrameKind::Pong);
        EXPECT_FALSE(sibling.link->isReading);
    });
}

// Three connections of a busy address and one of a light one each send a frame, the light one last. The turns go one a
// pass of the loop: each look is posted by the last, so that it comes after one more turn.
TEST_F(ServerSessionTest, AfterEachFrameAConnectionWaitsForItsAddresssTurnOneTurnAPass) {
    std::vector<Connection*> busy;
    for (int i = 0; i < 3; ++i) busy.push_back(&Open("busy", &turns));
    Connection& light = Open("light", &turns);
    const auto reading = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) {
            if (busy[i]->link->isReading) names.push_back("busy" + std::to_string(i));
        }
        if (light.link->isReading) names.push_back("light");
        return names;
    };
    const auto settle = [&] {
        for (int pass = 0; pass < 8; ++pass) OnLoop([] {});
    };
    // The joins' turns, then a few more frames of the busy address's, so that it has had more of late.
    settle();
    for (int i = 0; i < 3; ++i) {
        OnLoop([&] { busy[0]->Report(Link::FrameKind::Pong); });
        settle();
    }
    OnLoop([&] { ASSERT_EQ(reading().size(), 4u); });

    std::vector<std::vector<std::string>> looks;
    std::promise<void> looked;
    std::function<void()> look = [&] {
        looks.push_back(reading());
        looks.size() < 4 ? loop.Post(look) : looked.set_value();
    };
    OnLoop([&] {
        for (Connection* connection : busy) connection->Report(Link::FrameKind::Pong);
        light.Report(Link::FrameKind::Pong);
        EXPECT_TRUE(reading().empty()) << "each frame ends with a wait for a turn";
        loop.Post(look);
    });
    looked.get_future().wait();
    using testing::ElementsAre;
    EXPECT_THAT(looks,
                ElementsAre(ElementsAre("light"), ElementsAre("busy0", "light"), ElementsAre("busy0", "busy1", "light"),
                            ElementsAre("busy0", "busy1", "busy2", "light")))
        << "the light address first, though it came last, and the busy one's in the order they came";
}

// A ping queued behind output that a slow peer is still taking has not reached it, and its pong's time waits for that;
// once the peer has taken what was ahead of the ping, or all of its output, a silent one ends.
TEST_F(ServerSessionTest, APingBehindOutputThatThePeerTakesSlowlyWaitsForIt) {
    using namespace std::chrono_literals;
    rules.pingInterval = 0.05;
    rules.pingTimeout = 0.2;
    struct Case {
        const char* name;
        std::size_t unsentAfter;
        std::uint64_t takenAfter;
    };
    for (const auto [name, unsentAfter, takenAfter] :
         {Case{"has taken what was ahead", 5000, 10000}, Case{"has taken all of its output", 0, 4000}}) {
        SCOPED_TRACE(name);
        Connection& client = Open("a" + std::to_string(connections.size()));
        const auto isPinged = [&] {
            bool pinged = false;
            OnLoop([&] {
                pinged = std::find(client.link->sent.begin(), client.link->sent.end(), "2") != client.link->sent.end();
            });
            return pinged;
        };
        OnLoop([&] { client.link->unsent = 10000; });
        while (!isPinged()) std::this_thread::sleep_for(10ms);
        OnLoop([&] { client.link->taken = 4000; });
        std::this_thread::sleep_for(1s);
        bool hasEnded = true;
        OnLoop([&] { hasEnded = client.hasEnded; });
        EXPECT_FALSE(hasEnded) << "ended while the ping was still on its way";

        OnLoop([&] {
            client.link->unsent = unsentAfter;
            client.link->taken = takenAfter;
        });
        for (int tries = 0; !hasEnded && tries < 500; ++tries) {
            std::this_thread::sleep_for(10ms);
            OnLoop([&] { hasEnded = client.hasEnded; });
        }
        EXPECT_TRUE(hasEnded);
    }
}

}  // namespace
}  // namespace gabblo
