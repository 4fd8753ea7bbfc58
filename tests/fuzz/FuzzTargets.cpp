/*
 * Turns arbitrary bytes into work for the packet reader, the clip scorer and the rooms, and throws
 * when a promise is broken. `FuzzPackets` and `FuzzClip` mainly check round trips and bounds.
 * `FuzzRequests` reads its input as a script, one step to a line, and plays it through
 * `ScriptedServer`, which hosts a `RoomService` on a virtual clock. The script also decides when
 * time passes and scoring finishes, so the order of events is the fuzzer's to explore.
 */
#include "fuzz/FuzzTargets.h"

#include <array>
#include <cmath>
#include <set>

#include "base/Random.h"
#include "base/Text.h"
#include "net/socketio/PacketReader.h"
#include "protocol/Base64.h"
#include "protocol/OnlinePayload.h"
#include "server/rooms/RoomService.h"

namespace gabblo {
namespace {

using namespace OnlinePayload;

// The targets catch only refusals of bad input, `ProtocolError` and `std::invalid_argument`, so
// the plain `logic_error` thrown here escapes and ends the run.
void Check(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

const RoomContent& Content() {
    // Built in memory, so the targets load no sound files: a quiet sine of 4410 samples, and one
    // topic that refers to it by index 0.
    static const RoomContent content = [] {
        AudioClip tone{.samples = std::vector<float>(4410)};
        for (std::size_t i = 0; i < tone.samples.size(); ++i)
            tone.samples[i] = 0.3f * std::sin(0.06f * static_cast<float>(i));
        return RoomContent{{{"tone", tone, 2}}, {{"topic", {0}}}, {"Bot"}, {"Char_1"}};
    }();
    return content;
}

// Four players and the host they play on. The rooms call back into this object while it calls
// them, so counters and sets are updated before each call out.
class ScriptedServer : private RoomHost {
public:
    ScriptedServer() {
        for (const Player& player : players) rooms.Admit(player.connection, AddressOf(player));
    }

    void Play(char who, char what, std::string_view rest) {
        // The character '0' is 48, which gives player 0, and '1' gives player 1. The cast keeps
        // bytes above 127 from becoming negative where `char` is signed.
        Player& player = players[static_cast<unsigned char>(who) % players.size()];
        switch (what) {
            // Text that isn't JSON is sent as null, so the rooms must answer that too.
            case 'r': return Request(player, Json::array({ParseJson(rest).value_or(nullptr)}));
            case 's': return Request(player, Json::array({ParseJson(rest).value_or(nullptr), Json::binary({1})}));
            case 'j':
                // Uses the last code the rooms pushed, since random input would hardly ever hit
                // upon a valid one.
                return Request(player, RoomCommand::JoinRoom, {{"code", latestCode}, {"profile", Json::object()}});
            // The old connection isn't ended, so the rooms see a seat resumed while its former
            // connection is still open.
            case 'b': Redial(player); return Request(player, RoomCommand::Resume, player.resume);
            case 'd': return Disconnect(player.connection);
            // The length of the rest is the time in seconds: "0t12345" waits 5. The resume window
            // of 40 thus takes 40 characters to outlast, in one line or several.
            case 't': return Wait(static_cast<double>(rest.size()));
            case 'w': return FinishScoring();
        }
    }

    void CheckEnding() {
        // Scores still held back are delivered first, as a request may be waiting for one.
        FinishScoring();
        Check(unanswered == 0, "every request is answered once");
        // Covers every id ever given out, including those that players left behind by redialling.
        for (ConnectionId connection = 0; connection < nextConnection; ++connection) Disconnect(connection);
        // Far beyond the idle limit of 60 and the resume window of 40.
        Wait(1000);
        Check(rooms.RoomCount() == 0, "no room outlives its players");
    }

private:
    struct Player {
        ConnectionId connection;
        Json resume;
    };

    void Request(Player& player, RoomCommand command, const Json& data) {
        Request(player, Json::array({BuildEnvelope(command, data)}));
    }

    void Request(Player& player, const Json& arguments) {
        // The rooms have been told that this connection is over, so the player needs a new one to
        // ask anything.
        if (ended.contains(player.connection)) Redial(player);
        // Counted before the call, because the rooms may acknowledge within it.
        ++unanswered;
        rooms.Request(player.connection, arguments, [this](const Json& ack) {
            --unanswered;
            Check(GetInt(ack, "err", -1) >= 0, "an acknowledgement has a result");
        });
    }

    // Two players to an address, so that their shares meet.
    std::string AddressOf(const Player& player) const { return &player - players.data() < 2 ? "a" : "b"; }

    void Redial(Player& player) {
        player.connection = nextConnection++;
        rooms.Admit(player.connection, AddressOf(player));
    }

    void Disconnect(ConnectionId connection) {
        // The rooms hear of each end at most once; connections they dropped themselves are in
        // `ended` already.
        if (ended.insert(connection).second) rooms.Disconnect(connection);
    }

    void Wait(double seconds) {
        now += seconds;
        rooms.Tick();
    }

    void FinishScoring() {
        // Takes the list first, so clips submitted in response to a score go into a new one
        // instead of changing the one being walked.
        for (const auto& onScored : std::exchange(scoring, {})) {
            // A draw of 0 stands for scoring that failed, so the rooms must cope with a missing
            // score as well.
            onScored(Random::Range(0, 4) ? std::optional(TakeScore{50, 1}) : std::nullopt);
        }
    }

    double Now() override { return now; }

    void Push(ConnectionId connection, const Json& envelope) override {
        Check(!ended.contains(connection), "an ended connection is forgotten");
        const Json& data = GetDict(envelope, "data");
        latestCode = GetString(data, "code", latestCode);
        for (Player& player : players) {
            // Only a push with a token can be resumed from; others leave the stored details alone.
            if (player.connection != connection || !data.contains("resumeToken")) continue;
            player.resume = {{"code", latestCode}, {"seat", data["mySeat"]}, {"token", data["resumeToken"]}};
        }
    }

    void Drop(ConnectionId connection) override { ended.insert(connection); }

    bool Score(const std::string&, const AudioClip&, std::vector<std::uint8_t>,
               std::function<void(std::optional<TakeScore>)> onScored) override {
        // Kept until a 'w' step or the end of the script, so that disconnections and waits can
        // fall between a submission and its score.
        scoring.push_back(std::move(onScored));
        return true;
    }

    std::array<Player, 4> players{{{0}, {1}, {2}, {3}}};
    ConnectionId nextConnection = players.size();
    std::set<ConnectionId> ended;
    std::vector<std::function<void(std::optional<TakeScore>)>> scoring;
    std::string latestCode;
    double now = 0;
    int unanswered = 0;
    // Declared last, so the host's other members exist before the rooms do and outlive them. The
    // limits are low enough for four players to reach.
    RoomService rooms{*this,
                      Content(),
                      {.maxRooms = 3, .maxRoomsPerAddress = 2, .guessBurst = 3, .idleRoom = 60, .resumeWindow = 40}};
};

}  // namespace

void FuzzPackets(std::string_view input) {
    // One reader serves all lines, so a packet can be put together from several frames.
    PacketReader reader;
    for (const std::string& line : Text::Split(input, '\n')) {
        std::optional<Packet> packet;
        try {
            // A line that starts with 'b' becomes a binary frame without that letter, any other
            // line a text frame.
            packet = line.starts_with('b') ? reader.Read({line.substr(1), true}) : reader.Read({line});
        } catch (const ProtocolError&) {
            // Refusing malformed input is correct behaviour; the input ends there.
            return;
        }
        if (!packet) continue;

        PacketReader again;
        std::optional<Packet> copy;
        // Only the result of the last frame counts, as a packet isn't complete before it.
        for (Frame& frame : packet->Encode()) copy = again.Read(std::move(frame));
        Check(copy == packet, "a packet survives being written and read");
    }
}

void FuzzClip(std::string_view input) {
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    if (const std::optional<TakeScore> score = ScoreTake(Content().sounds[0].clip, bytes)) {
        Check(score->total >= 0 && score->total <= 100 && score->seconds <= 8, "a score is within its bounds");
    }

    Check(Base64::Decode(Base64::Encode(bytes)) == bytes, "bytes survive Base64");
    try {
        // Here the raw input is taken for Base64. `std::invalid_argument` is the expected refusal;
        // another exception would escape.
        Base64::Decode(input);
    } catch (const std::invalid_argument&) {
    }
}

void FuzzRequests(std::string_view input) {
    // A fixed seed makes the same input play out the same way each time.
    Random::Seed(1);
    ScriptedServer server;
    for (const std::string& line : Text::Split(input, '\n')) {
        // The first character picks the player and the second the step; a shorter line has no step
        // and is skipped.
        if (line.size() >= 2) server.Play(line[0], line[1], std::string_view(line).substr(2));
    }
    server.CheckEnding();
}

}  // namespace gabblo
