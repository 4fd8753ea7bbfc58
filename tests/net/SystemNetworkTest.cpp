/*
 * Runs the real network code over loopback against Node peers started as child processes. A peer
 * prints its port first, which UrlOf turns into an address, and may print later lines that tell a
 * test how far it has got. Callbacks put their results into mailboxes, whose Take waits for the
 * next one, so tests follow events in order without fixed sleeps. The first tests cover web
 * requests, names and timers, and the rest cover the socket client, including faulty servers and
 * TLS.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "net/SystemNetwork.h"
#include "peers/NodePeer.h"
#include "peers/SocketProbe.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

WebResponse Fetch(Network& network, WebRequest request) {
    const Mailbox<WebResponse> response;
    // The subscription must live until Take returns, because dropping it would abandon the request
    // and leave the mailbox empty.
    const Subscription call = network.Get(std::move(request), response);
    return response.Take();
}

std::string UrlOf(ChildProcess& peer) {
    // This consumes the peer's first line, so it can be called only once for each peer and before
    // other reads.
    return "http://127.0.0.1:" + peer.ReadLine();
}

TEST(SystemNetwork, WebRequestsReportStatusBodyOrWhyNot) {
    // Nothing usable listens at this proxy, and no exception list is left to bypass it. The
    // requests below can succeed only if the network ignores these variables.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    ChildProcess peer = StartNodePeer("server.js");
    const std::string url = UrlOf(peer);
    SystemNetwork network({});

    const WebResponse moved = Fetch(network, {url + "/moved", 60s, {{"Cache-Control", "no-cache"}}});
    EXPECT_TRUE(moved.Succeeded()) << moved.error;
    // The page returns the header it received, so the request's headers must survive the redirect.
    EXPECT_EQ(moved.body, "no-cache");

    const Polled<WebResponse> missing = network.Get({url + "/missing", 60s});
    while (!missing.IsDone()) std::this_thread::sleep_for(1ms);
    // An answer with an error status keeps that status but does not count as success. Requests
    // that get no usable answer have status 0 and an error text instead.
    EXPECT_EQ(missing.Result().status, 404);
    EXPECT_FALSE(missing.Result().Succeeded());

    // The cap of 3 bytes is below the 8 of "no-cache", so it must also hold for the answer behind
    // a redirect. The last address has no listener.
    for (const WebRequest& request : std::vector<WebRequest>{{url + "/hang", 50ms},
                                                             {url + "/huge"},
                                                             {url + "/moved", 60s, {}, 3},
                                                             {url + "/to-file"},
                                                             {"file:///etc/passwd"},
                                                             {""},
                                                             {"http://127.0.0.1:1"}}) {
        const WebResponse response = Fetch(network, request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

// The peer's page of 5 MiB, against caps on either side of its length and the default one.
TEST(SystemNetwork, AnAnswerLongerThanItsCapIsAFailureThatSaysSo) {
    ChildProcess peer = StartNodePeer("server.js");
    const std::string url = UrlOf(peer) + "/huge";
    SystemNetwork network({});
    constexpr std::size_t length = 5 << 20;

    const WebResponse whole = Fetch(network, {url, 60s, {}, length});
    EXPECT_EQ(whole.status, 200) << whole.error;
    EXPECT_EQ(whole.body.size(), length);

    // The length is 5242880 bytes, so this cap misses it by one; a body of exactly the cap is
    // still accepted above.
    const WebResponse cut = Fetch(network, {url, 60s, {}, length - 1});
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.error, "the answer is longer than 5242879 bytes");
    EXPECT_EQ(Fetch(network, {url}).error, "the answer is longer than 1048576 bytes");
}

TEST(SystemNetwork, ResolvesFixedAndRealNames) {
    // Names under .invalid never exist in real DNS, so the answer can come only from the fixed
    // table.
    SystemNetwork network({.serverUrl = "http://127.0.0.1:1", .fixedHosts = {{"ads.invalid", {"192.0.2.1"}}}});
    EXPECT_NE(network.GetReachability(), Reachability::NotReachable);

    const Mailbox<DnsAnswer> answers;
    // Detach lets the call run on without a subscription to hold it.
    network.Resolve("ads.invalid", answers).Detach();
    EXPECT_THAT(answers.Take().value(), testing::ElementsAre("192.0.2.1"));
    network.Resolve("localhost", answers).Detach();
    // The system may list further addresses for localhost, so only the presence of this one is
    // required.
    EXPECT_THAT(answers.Take().value(), testing::Contains("127.0.0.1"));
}

TEST(SystemNetwork, TimersFireInOrderUnlessDropped) {
    SystemNetwork network({});
    const Mailbox<int> fired;
    // Started from a callback, so that none can expire before all are set.
    const Action start = [&] {
        network.StartTimer(2ms, [&] { fired(2); }).Detach();
        // Resetting the subscription drops the timer. It would have been due first, so if it still
        // fired, the first Take would return 1 instead of 2.
        network.StartTimer(1ms, [&] { fired(1); }).Reset();
        network.StartTimer(5ms, [&] { fired(3); }).Detach();
    };
    // A negative delay is allowed and fires without waiting.
    network.StartTimer(-1s, start).Detach();
    EXPECT_EQ(fired.Take(), 2);
    EXPECT_EQ(fired.Take(), 3);
}

TEST(SystemNetwork, DestructionAbandonsWhatIsUnderWay) {
    ChildProcess web = StartNodePeer("server.js");
    ChildProcess mute = StartNodePeer("hostile-server.js", {"mute"});
    auto network = std::make_unique<SystemNetwork>(SystemNetwork::Options());
    const Mailbox<WebResponse> response;
    network->Get({UrlOf(web) + "/hang", 1h}, response).Detach();
    network->StartTimer(1h, [] { FAIL(); }).Detach();
    SocketProbe probe(*network, {UrlOf(mute), 1h});
    // Both peers confirm that they have been reached, so the network is destroyed while the
    // request and the connection attempt are really under way.
    ASSERT_EQ(web.ReadLine(), "hanging");
    ASSERT_EQ(mute.ReadLine(), "connected");

    network.reset();
    // The socket outlives its network here, and using it must do nothing. Abandoned work is not
    // reported as failed either: both mailboxes stay empty.
    probe.socket->Emit("late", 1, {}, {});
    EXPECT_TRUE(response.IsEmpty());
    EXPECT_TRUE(probe.states.IsEmpty());
}

TEST(SocketClient, TalksToTheReferenceServer) {
    ChildProcess peer = StartNodePeer("server.js", {"20"});
    SystemNetwork network({});
    SocketProbe probe(network, {UrlOf(peer), 60s});
    ASSERT_EQ(probe.states.Take(), "connect");

    const Json value{{"name", "Ánh 🎤"}, {"list", {1, nullptr}}};
    EXPECT_EQ(probe.Ask("echo", value), value);
    // Bytes travel as attachments in both directions, so {0, 1, 255} comes back reversed as binary
    // data.
    EXPECT_EQ(probe.Ask("reverse", 5, {{0, 1, 255}}), (Json{{"value", 5}, {"bytes", Json::binary({255, 1, 0})}}));

    probe.socket->Emit("push", value, {}, {});
    std::map<std::string, Json> latest{{"pongs", 0}};
    // Pongs and the pushed event may arrive in either order, so the latest argument of each is
    // kept until both conditions hold.
    while (!latest.contains("pushed") || latest["pongs"] < 3) {
        const auto [event, argument] = probe.events.Take();
        latest[event] = argument;
    }
    EXPECT_EQ(latest["pushed"], value);

    probe.socket->Emit("kick", nullptr, {}, {});
    EXPECT_EQ(probe.states.Take(), "disconnect");
}

TEST(SocketClient, ConnectsFromTheAddressItIsGiven) {
    ChildProcess peer = StartNodePeer("server.js");
    const std::string url = UrlOf(peer);
    SystemNetwork network({});
    for (const std::string address : {"127.0.0.2", "127.0.0.3"}) {
        SocketProbe probe(network, {.url = url, .connectTimeout = 60s, .localAddress = address});
        ASSERT_EQ(probe.states.Take(), "connect");
        EXPECT_EQ(probe.Ask("whence", nullptr), address);
    }
}

TEST(SocketClient, SendsTheHeadersItIsGiven) {
    ChildProcess peer = StartNodePeer("server.js");
    SystemNetwork network({});
    SocketProbe probe(network,
                      {.url = UrlOf(peer), .connectTimeout = 60s, .headers = {{"X-Forwarded-For", "2001:db8::7"}}});
    ASSERT_EQ(probe.states.Take(), "connect");
    // Node gives header names in lower case, whatever case they were sent in.
    EXPECT_EQ(probe.Ask("header", "x-forwarded-for"), "2001:db8::7");
}

TEST(SocketClient, LastWordsReachTheServer) {
    ChildProcess peer = StartNodePeer("server.js");
    SystemNetwork network({});
    SocketProbe probe(network, {UrlOf(peer), 60s});
    ASSERT_EQ(probe.states.Take(), "connect");

    // The first word is large, so it is unlikely to be fully sent when the socket is released
    // right after. Both words must still arrive, in order, before the connection closes.
    const std::string words[] = {std::string(300'000, 'a'), "goodbye"};
    for (const std::string& word : words) probe.socket->Emit("print", word, {}, {});
    probe.socket.reset();
    // Comparing inside EXPECT_TRUE keeps 300,000 characters out of a failure message.
    for (const std::string& word : words) EXPECT_TRUE(peer.ReadLine() == word);
    EXPECT_EQ(peer.ReadLine(), "gone");
    // Closing the socket from this side is not reported as a disconnect.
    EXPECT_TRUE(probe.states.IsEmpty());
}

TEST(SocketClient, ReportsServersThatNeverAnswerRefuseOrFallSilent) {
    SystemNetwork network({});
    // An address of the wrong kind throws at once, while an unreachable server is reported later
    // through the callback.
    EXPECT_THROW(network.CreateSocket({"ws://127.0.0.1"}), std::invalid_argument);
    EXPECT_THAT(SocketProbe(network, {"http://127.0.0.1:1"}).states.Take(), StartsWith("connect_error"));

    ChildProcess mute = StartNodePeer("hostile-server.js", {"mute"});
    // The temporary probe lives until the end of the full expression, so its socket is still open
    // while Take waits.
    EXPECT_EQ(SocketProbe(network, {UrlOf(mute), 100ms}).states.Take(), "connect_error: timeout");

    ChildProcess refusing = StartNodePeer("hostile-server.js", {"refuse"});
    EXPECT_EQ(SocketProbe(network, {UrlOf(refusing), 60s}).states.Take(), "connect_error: refused by the server");

    ChildProcess silent = StartNodePeer("hostile-server.js", {"silent"});
    const SocketProbe probe(network, {UrlOf(silent), 60s});
    EXPECT_EQ(probe.states.Take(), "connect");
    // The connection is fully made before the server goes quiet, so it is the silence itself that
    // must end it.
    EXPECT_EQ(probe.states.Take(), "disconnect");

    // A server whose pings wait behind what it sends, as on a poor line, is there while anything comes.
    ChildProcess chatty = StartNodePeer("hostile-server.js", {"chatty"});
    const SocketProbe heard(network, {UrlOf(chatty), 60s});
    EXPECT_EQ(heard.states.Take(), "connect");
    EXPECT_EQ(heard.states.Take(), "disconnect");
    int events = 0;
    // The disconnect comes after the last event, so the mailbox is already complete and can be
    // emptied without waiting.
    for (; !heard.events.IsEmpty(); heard.events.Take()) ++events;
    EXPECT_EQ(events, 20);
}

TEST(SocketClient, SurvivesAHostileServer) {
    ChildProcess peer = StartNodePeer("hostile-server.js", {"obey"});
    const std::string url = UrlOf(peer);
    SystemNetwork network({});
    // Peer and network are shared by all rounds, so each new connection also shows that the
    // previous round left the client working.
    for (const char* attack : {"garbage", "deep", "huge", "utf8", "binary", "reopen"}) {
        SocketProbe probe(network, {url, 60s});
        ASSERT_EQ(probe.states.Take(), "connect");
        // A normal exchange comes first, so the error that follows can be put down to the bad
        // message alone.
        probe.socket->Emit("harmless", nullptr, {}, {});
        EXPECT_EQ(probe.events.Take().first, "alive");
        probe.socket->Emit(attack, nullptr, {}, {});
        EXPECT_THAT(probe.states.Take(), StartsWith("error")) << attack;
    }
}

TEST(SocketClient, HttpsVerifiesCertificateAndHostName) {
    const TempDirectory folder;
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    // The certificate is self-signed and names only the DNS name localhost, so neither the bare
    // address nor another name matches it.
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                          "-subj", "/CN=test", "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out",
                          certificate});
    // Both files exist only once openssl has finished, and the peer needs them at its start.
    ASSERT_EQ(openssl.Wait(), 0);
    ChildProcess peer = StartNodePeer("server.js", {"25000", key, certificate});
    // The port is read directly because UrlOf would build an http address.
    const std::string port = peer.ReadLine();

    SystemNetwork trusting({.fixedHosts = {{"other.invalid", {"127.0.0.1"}}}, .trustedCertificates = certificate});
    SocketProbe probe(trusting, {"https://localhost:" + port, 60s});
    ASSERT_EQ(probe.states.Take(), "connect");
    EXPECT_EQ(probe.Ask("echo", 7), 7);
    probe.socket->Emit("print", "goodbye", {}, {});
    probe.socket.reset();
    EXPECT_EQ(peer.ReadLine(), "goodbye");
    // A 404 is enough here: any status at all means that the TLS handshake succeeded.
    EXPECT_EQ(Fetch(trusting, {"https://localhost:" + port, 60s}).status, 404);

    SystemNetwork wary({});
    // Each pair fails for one reason: the first network does not trust the certificate, and the
    // other two hosts reach the same server under a name that it does not cover.
    const std::pair<Network&, std::string> refusals[] = {
        {wary, "https://localhost:"}, {trusting, "https://127.0.0.1:"}, {trusting, "https://other.invalid:"}};
    for (const auto& [network, host] : refusals) {
        EXPECT_THAT(SocketProbe(network, {host + port, 60s}).states.Take(), HasSubstr("certificate verify failed"))
            << host;
    }
    // Web requests must apply the same two checks as sockets, trust and host name.
    EXPECT_THAT(Fetch(wary, {"https://localhost:" + port, 60s}).error, HasSubstr("certificate"));
    EXPECT_THAT(Fetch(trusting, {"https://127.0.0.1:" + port, 60s}).error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace gabblo
