/*
 * Tests RoomClient against a fake network whose rooms do not answer, so the test itself writes the
 * acknowledgements, pushes and drops. The usual path is Request, Connect, then Ack or Push through
 * Server(), and some frames before the outcome is checked. Callbacks and listeners write into one
 * `events` list, so comparing it checks what was reported and in which order. LingeringNetwork
 * sits between the client and the fake network and passes calls on, keeping copies of the
 * callbacks given to each socket.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/GameHost.h"
#include "online/RoomClient.h"
#include "protocol/OnlinePayload.h"

namespace gabblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what every socket was handed, so that a test can call it after the socket is gone, as a worker thread that
// had already begun may.
class LingeringNetwork : public Network {
public:
    // `acks` follows the order of Emit, so acks[0] belongs to the first request sent over that
    // socket.
    struct Traces {
        SocketClient::Handlers handlers;
        std::vector<SocketClient::Ack> acks;
    };

    // Only a reference is kept, so the wrapped network has to outlive this one.
    explicit LingeringNetwork(Network& inner) : inner(inner) {}

    // In the order of creation. Each entry has its own allocation, so the reference a Socket holds
    // to its traces stays valid while the vector grows.
    std::vector<std::shared_ptr<Traces>> sockets;

    Reachability GetReachability() override { return inner.GetReachability(); }
    Subscription Get(WebRequest request, std::function<void(WebResponse)> onDone) override {
        return inner.Get(std::move(request), std::move(onDone));
    }
    Subscription Resolve(std::string host, std::function<void(DnsAnswer)> onDone) override {
        return inner.Resolve(std::move(host), std::move(onDone));
    }
    Subscription StartTimer(std::chrono::duration<double> delay, Action onExpiry) override {
        return inner.StartTimer(delay, std::move(onExpiry));
    }
    std::unique_ptr<SocketClient> CreateSocket(SocketClient::Options options) override {
        // emplace_back returns the new entry, which the socket then fills when it is opened and
        // used.
        return std::make_unique<Socket>(inner.CreateSocket(std::move(options)), *sockets.emplace_back(new Traces));
    }

private:
    class Socket : public SocketClient {
    public:
        Socket(std::unique_ptr<SocketClient> inner, Traces& traces) : inner(std::move(inner)), traces(traces) {}

        void Open(Handlers handlers) override {
            // The copy has to be taken before the handlers are moved into the inner socket, or
            // empty ones would be kept.
            traces.handlers = handlers;
            inner->Open(std::move(handlers));
        }
        void Emit(const std::string& event, const Json& argument, std::optional<std::vector<std::uint8_t>> attachment,
                  Ack onAck) override {
            // Copied before the move below, for the same reason as the handlers.
            traces.acks.push_back(onAck);
            inner->Emit(event, argument, std::move(attachment), std::move(onAck));
        }

    private:
        std::unique_ptr<SocketClient> inner;
        Traces& traces;
    };

    Network& inner;
    // Declared last, so `sockets` and `inner` are ready when `*this` is handed over, and are still
    // there when the installation is destroyed.
    Installation installation{*this};
};

// The test plays the server through the connections.
class RoomClientTest : public testing::Test {
protected:
    // The members are built before this body runs, so `lingering` is already in place when the
    // game starts.
    RoomClientTest() {
        game.Start();
        // An empty scene stands for the menu, so that no menu code makes requests of its own.
        Scenes::Register("Menu", [](Object&) {});
        game.WaitForScene("Menu");
        game.network.roomsAnswer = false;
        RoomClient::ServerUrl = FakeNetwork::serverUrl;
    }
    // The client outlives the test, and its socket must not outlive `lingering`.
    ~RoomClientTest() override { RoomClient::Disconnect(); }

    /// A callback that writes "name:result" into `events`.
    RoomClient::OnAck Note(std::string name) {
        // Only answers go into `answers`, so its indexes differ from those of `events` once a push
        // or a drop is noted. After "push:RoomState" and "join:Ok", the data of the join is
        // answers[0].
        return [this, name](RoomError result, const Json& data) {
            events.push_back(name + ":" + ToString(result));
            answers.push_back(data);
        };
    }

    // Request is what opens the connection; this runs frames until it is up. Loops may call it on
    // every turn, also when the connection is still there.
    void Connect() { ASSERT_TRUE(game.RunUntil(RoomClient::IsConnected)); }
    FakeConnection& Server() { return game.network.LastConnection(); }

    // `lingering` refers to game.network, so the game is declared first and destroyed last.
    GameHost game;
    LingeringNetwork lingering{game.network};
    std::vector<std::string> events;
    std::vector<Json> answers;
    // Both subscriptions write into `events` and are therefore declared after it.
    Subscription disconnections = RoomClient::Disconnected.Subscribe([this] { events.push_back("Disconnected"); });
    Subscription pushes = RoomClient::CommandReceived.Subscribe(
        [this](RoomCommand command, const Json&) { events.push_back("push:" + ToString(command)); });
};

TEST_F(RoomClientTest, AnAcknowledgementAnswersOnceAndARoomStateThatOvertookItWins) {
    RoomClient::Request(RoomCommand::JoinRoom, {{"code", "ABC123"}}, Note("join"));
    // The session begins with the request, before there is a connection.
    EXPECT_TRUE(RoomClient::HasSession() && !RoomClient::IsConnected());
    Connect();
    ASSERT_EQ(Server().Requests().size(), 1u);
    EXPECT_EQ(Server().Requests()[0].command, RoomCommand::JoinRoom);
    EXPECT_EQ(Server().Requests()[0].data, Json({{"code", "ABC123"}}));

    // The state arrives before the answer to the join and names another seat, 2 instead of 1. The
    // later answer must not overwrite it.
    Server().Push(RoomCommand::RoomState, {{"code", "ABC123"}, {"mySeat", 2}});
    Server().Ack(0, {{"err", 0}, {"data", {{"code", "ABC123"}, {"seat", 1}}}});
    // The request is already answered, so this second answer must not reach the callback.
    Server().Ack(0, {{"err", 5}});
    // Longer than the request timeout of about 10 s, so a timer left running would add a
    // "join:Timeout".
    game.RunFor(11);

    EXPECT_THAT(events, ElementsAre("push:RoomState", "join:Ok"));
    // The callback still gets the data as it was sent, with seat 1, although MySeat keeps 2.
    EXPECT_EQ(answers.at(0), Json({{"code", "ABC123"}, {"seat", 1}}));
    EXPECT_EQ(RoomClient::RoomCode(), "ABC123");
    EXPECT_EQ(RoomClient::MySeat(), 2);
    EXPECT_TRUE(RoomClient::IsConnected());
}

// A number may come as the text "0" or as 3.0. An answer without a usable `err`, or with -1,
// becomes BadRequest, and `data` that is not an object reaches the callback as null.
TEST_F(RoomClientTest, AcknowledgementsAreReadWithTheProtocolsDefaults) {
    const struct {
        Json ack;
        RoomError result;
        Json data;
    } cases[] = {
        {Json::object(), RoomError::BadRequest, nullptr},
        {{{"err", "0"}, {"data", {{"seat", 1}}}}, RoomError::Ok, {{"seat", 1}}},
        {{{"err", 0}, {"data", Json::array({1})}}, RoomError::Ok, nullptr},
        {{{"err", 3.0}}, RoomError::NotFound, nullptr},
        {Json::array({0}), RoomError::BadRequest, nullptr},
        {{{"err", -1}}, RoomError::BadRequest, nullptr},
    };
    // All cases share one connection, so the request of turn i is also number i on it, and a
    // malformed answer must not cost the connection.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        RoomClient::Request(RoomCommand::SetReady, {{"ready", true}}, Note("ready"));
        Connect();
        Server().Ack(i, cases[i].ack);
        game.Step(2);
        ASSERT_EQ(events.size(), i + 1);
        EXPECT_EQ(events.back(), "ready:" + ToString(cases[i].result)) << cases[i].ack;
        EXPECT_EQ(answers.back(), cases[i].data) << cases[i].ack;
    }
    EXPECT_EQ(game.network.Connections().size(), 1u);
}

// An answer can report success and still be refused for its data. A resume has to return the code
// and seat that were asked for and a round from 1 to `rounds`.
TEST_F(RoomClientTest, AnswersThatTheNextStepCannotUseAreRefused) {
    const Json resume{{"code", "ABC123"}, {"seat", 1}, {"token", "t"}};
    // A complete and acceptable answer to `resume`. The cases below change a field or two of it,
    // so a refusal can be traced to that change.
    const Json match{{"code", "ABC123"},
                     {"rounds", 3},
                     {"mySeat", 1},
                     {"seats", Json::array({{{"seat", 0}}, {{"seat", 1}}})},
                     {"round", 2}};
    // Works on a copy, and update() replaces whole top-level fields, so `match` stays intact for
    // the next case.
    const auto with = [&](Json changes) {
        Json data = match;
        data.update(changes);
        return data;
    };
    // Seats run from 0 to 3, hence 3 passes and 4 does not. Round 4 of 3 lies past the end and
    // round 0 before the start. A billion rounds agree with round one billion, yet are refused, so
    // `rounds` has a limit of its own.
    const struct {
        RoomCommand command;
        Json request;
        Json data;
        RoomError result;
    } cases[] = {
        {RoomCommand::CreateRoom, nullptr, {{"code", 12345}}, RoomError::BadRequest},
        {RoomCommand::CreateRoom, nullptr, {{"code", ""}, {"seat", 0}}, RoomError::BadRequest},
        {RoomCommand::JoinRoom, {{"code", "ABC123"}}, {{"code", "ABC123"}, {"seat", 4}}, RoomError::BadRequest},
        {RoomCommand::JoinRoom, {{"code", "ABC123"}}, {{"code", "ABC123"}, {"seat", 3}}, RoomError::Ok},
        {RoomCommand::Resume, resume, nullptr, RoomError::BadRequest},
        {RoomCommand::Resume, resume, with({{"mySeat", 0}}), RoomError::BadRequest},
        {RoomCommand::Resume, resume, with({{"round", 4}}), RoomError::BadRequest},
        {RoomCommand::Resume, resume, with({{"round", 0}}), RoomError::BadRequest},
        {RoomCommand::Resume, resume, with({{"code", "XYZ789"}}), RoomError::BadRequest},
        {RoomCommand::Resume, resume, with({{"rounds", 1e9}, {"round", 1e9}}), RoomError::BadRequest},
        {RoomCommand::Resume, resume, match, RoomError::Ok},
    };
    for (const auto& [command, request, data, result] : cases) {
        SCOPED_TRACE(data.dump());
        RoomClient::Request(command, request, Note("answer"));
        Connect();
        // Acknowledges the newest request. `err` says success each time, so what decides is
        // `data`.
        Server().Ack(Server().Requests().size() - 1, {{"err", "0"}, {"data", data}});
        game.Step(2);
        EXPECT_EQ(events.back(), "answer:" + ToString(result));
        EXPECT_EQ(RoomClient::InRoom(), result == RoomError::Ok);
        // Leaves the room of an accepted case, so that the next one starts without a session.
        RoomClient::Disconnect();
    }
}

TEST_F(RoomClientTest, AnUnansweredRequestTimesOutAndKeepsTheConnection) {
    RoomClient::Request(RoomCommand::CreateRoom, Note("create"));
    Connect();
    // 9.8 s and then 10.1 s in total bracket the timeout: nothing is reported before, and exactly
    // one result after.
    game.RunFor(9.8f);
    EXPECT_THAT(events, IsEmpty());
    game.RunFor(0.3f);
    EXPECT_THAT(events, ElementsAre("create:Timeout"));

    // The answer would be good enough to enter a room, but its request is over: no second
    // callback, and no room.
    Server().Ack(0, {{"err", 0}, {"data", {{"code", "LATE00"}, {"seat", 0}}}});
    game.RunFor(1);
    EXPECT_THAT(events, ElementsAre("create:Timeout"));
    EXPECT_FALSE(RoomClient::InRoom());
    EXPECT_TRUE(RoomClient::IsConnected());
}

TEST_F(RoomClientTest, RequestsThatCannotBeSentAreAnsweredWithTheReason) {
    // An address with another scheme and one with no scheme are refused without a connection
    // attempt.
    for (const char* url : {"", "ftp://127.0.0.1:4000", "127.0.0.1:4000"}) {
        RoomClient::ServerUrl = url;
        RoomClient::Request(RoomCommand::CreateRoom, Note("create"));
        EXPECT_THAT(events, ElementsAre("create:BadUrl")) << "before Request returns, for " << url;
        EXPECT_FALSE(RoomClient::HasSession());
        // ElementsAre compares the whole list, so it has to be empty again for the next address.
        events.clear();
    }

    RoomClient::ServerUrl = FakeNetwork::serverUrl;
    // Both requests wait for the same connection. When it fails, they are answered in the order
    // made, and only then is the end of the session announced.
    game.network.connects = FakeNetwork::Connects::Fail;
    RoomClient::Request(RoomCommand::CreateRoom, Note("create"));
    RoomClient::Request(RoomCommand::FindMatch, Note("find"));
    game.RunFor(1);
    EXPECT_THAT(events, ElementsAre("create:ConnectFailed", "find:ConnectFailed", "Disconnected"));
    EXPECT_FALSE(RoomClient::HasSession());
}

TEST_F(RoomClientTest, ADropAnswersEveryRequestInOrderThenTellsListenersOnce) {
    // This callback throws, which must end up in the log and not keep the requests behind it from
    // being answered.
    RoomClient::Request(RoomCommand::CreateRoom, [](RoomError, const Json&) { throw std::runtime_error("careless"); });
    RoomClient::Request(RoomCommand::SetReady, Note("ready"));
    RoomClient::Request(RoomCommand::StartMatch, Note("start"));
    Connect();
    EXPECT_EQ(Server().Requests().size(), 3u) << "sent in the order made, once connected";
    EXPECT_EQ(Server().Requests()[2].command, RoomCommand::StartMatch);

    Server().Cut();
    // Runs past the request timeout, to show that requests answered by the drop do not time out as
    // well.
    game.RunFor(11);
    EXPECT_THAT(events, ElementsAre("ready:Disconnected", "start:Disconnected", "Disconnected"));
    EXPECT_THAT(game.log.Errors(), ElementsAre(testing::HasSubstr("careless")));
    EXPECT_FALSE(RoomClient::HasSession() || RoomClient::InRoom());
}

TEST_F(RoomClientTest, DisconnectForgetsEverythingSilentlyAndTheNextRequestStartsAfresh) {
    RoomClient::Request(RoomCommand::JoinRoom, Note("join"));
    Connect();
    Server().Ack(0, {{"err", 0}, {"data", {{"code", "ABC123"}, {"seat", 1}}}});
    game.Step(2);
    // Left unanswered on purpose: leaving must drop it without calling back.
    RoomClient::Request(RoomCommand::SetReady, Note("ready"));
    const int session = RoomClient::SessionId();

    // No frame runs between Leave and the check, so the message has to go out within the call.
    RoomClient::Leave();
    EXPECT_EQ(Server().Count(RoomCommand::LeaveRoom), 1) << "said before closing";
    EXPECT_FALSE(RoomClient::HasSession() || RoomClient::InRoom());
    game.RunFor(11);
    // Neither "ready" nor "Disconnected" appears: a caller that ends the session itself is not
    // told about it.
    EXPECT_THAT(events, ElementsAre("join:Ok"));

    RoomClient::Request(RoomCommand::SetReady, Note("again"));
    EXPECT_EQ(RoomClient::SessionId(), session + 1);
    Connect();
    EXPECT_EQ(game.network.Connections().size(), 2u);
    EXPECT_THAT(game.log.Warnings(), IsEmpty());
}

TEST_F(RoomClientTest, LateCallbacksOfAnEarlierConnectionChangeNothing) {
    RoomClient::Request(RoomCommand::JoinRoom, Note("old"));
    Connect();
    RoomClient::Disconnect();
    RoomClient::Request(RoomCommand::SetReady, Note("new"));
    Connect();

    // Socket 0 is that of the first connection, already closed. Its callbacks are called by hand
    // while the second connection has a request pending.
    const LingeringNetwork::Traces& old = *lingering.sockets.at(0);
    old.acks.at(0)({{"err", 0}, {"data", {{"code", "OLD000"}, {"seat", 3}}}});
    old.handlers.onEvent(roomPushEvent, OnlinePayload::BuildEnvelope(RoomCommand::RoomState, {{"code", "OLD000"}}));
    old.handlers.onConnect();
    old.handlers.onError("late");
    old.handlers.onConnectError("late");
    // If this were taken for the current connection, the new session would end and "new" would be
    // answered with Disconnected.
    old.handlers.onDisconnect();
    game.RunFor(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(RoomClient::IsConnected());
    EXPECT_FALSE(RoomClient::InRoom());

    // The pending request has survived the late calls and is still answered normally.
    Server().Ack(0, {{"err", 0}});
    game.Step(2);
    EXPECT_THAT(events, ElementsAre("new:Ok"));
}

TEST_F(RoomClientTest, PushesAreRaisedAndAClosedRoomIsForgottenAfterItsListeners) {
    RoomClient::Request(RoomCommand::CreateRoom);
    Connect();
    std::optional<std::string> codeSeenOnClose;
    // Reads the code while the closing is being announced, when listeners may still need to know
    // which room it was.
    const Subscription closing = RoomClient::CommandReceived.Subscribe([&](RoomCommand command, const Json&) {
        if (command == RoomCommand::RoomClosed) codeSeenOnClose = RoomClient::RoomCode();
    });
    Server().Push(RoomCommand::RoomState, {{"code", "ABC123"}, {"mySeat", 0}});
    // The client is in ABC123 by now, so the state of another room is dropped with a warning and
    // not raised.
    Server().Push(RoomCommand::RoomState, {{"code", "OTHER1"}, {"mySeat", 3}});
    Server().Push(RoomCommand::ConfigChanged, {});
    // Two envelopes without a usable `cmd`. Each is logged and skipped, and the push after them
    // still gets through.
    Server().PushRaw({{"data", {{"code", "NOPE00"}}}});
    Server().PushRaw({{"cmd", "x"}});
    Server().Push(RoomCommand::RoomClosed, {{"reason", 3}});
    game.RunFor(1);

    EXPECT_THAT(events, ElementsAre("push:RoomState", "push:ConfigChanged", "push:RoomClosed"));
    EXPECT_THAT(game.log.Warnings(), ElementsAre(testing::HasSubstr("OTHER1"), testing::HasSubstr("sai cmd"),
                                                 testing::HasSubstr("sai cmd")));
    EXPECT_EQ(codeSeenOnClose, "ABC123");
    EXPECT_FALSE(RoomClient::InRoom());
    EXPECT_EQ(RoomClient::LastRoomState(), Json());
    // Closing a room ends the room only; the connection stays for the next request.
    EXPECT_TRUE(RoomClient::IsConnected());
}

TEST_F(RoomClientTest, OtherThreadsMayAskAndCallbacksComeOnTheMainThread) {
    // The frames run while the other thread asks.
    const auto onAnotherThread = [&](const Action& action) {
        std::atomic<bool> done = false;
        // The thread is declared after `done`, so it is joined before the flag it writes goes
        // away.
        const std::jthread thread([&] {
            action();
            done = true;
        });
        while (!done) game.Step();
    };

    // Filled by the callback with the thread it runs on, which has to be the test's own although
    // the request came from another.
    std::optional<std::thread::id> answeredOn;
    onAnotherThread([&] {
        RoomClient::Request(RoomCommand::FindMatch,
                            [&](RoomError, const Json&) { answeredOn = std::this_thread::get_id(); });
    });
    Connect();
    Server().Ack(0, {{"err", 0}});
    game.Step(2);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());

    onAnotherThread(RoomClient::Disconnect);
    // One more frame is allowed for a disconnect asked for on another thread to take effect.
    game.Step();
    EXPECT_FALSE(RoomClient::HasSession());
}

}  // namespace
}  // namespace gabblo
