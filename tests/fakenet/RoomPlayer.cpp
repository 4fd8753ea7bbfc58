/*
 * Plays another person's part over a connection of their own. Each move goes through `Request`,
 * which connects when needed and holds the move until the connection opens. Pushes arrive in
 * `OnPush`, which records them and plans the next move: a match start or round result leads to
 * `Load`, a round's preparation to `Submit`. At most one planned move is pending, in `nextMove`.
 */
#include "fakenet/RoomPlayer.h"

#include "protocol/OnlinePayload.h"
#include "voice/OpusVoice.h"
#include "voice/Resample.h"

namespace gabblo {

using namespace OnlinePayload;

RoomPlayer::RoomPlayer(FakeNetwork& network, Script script) : script(std::move(script)), network(network) {}

void RoomPlayer::Create(const RoomConfig& config) {
    Request(RoomCommand::CreateRoom, {{"profile", Profile()}, {"config", config.ToJson()}});
}

void RoomPlayer::Join(const std::string& roomCode) {
    Request(RoomCommand::JoinRoom, {{"profile", Profile()}, {"code", roomCode}});
}

void RoomPlayer::SetReady(bool ready) {
    Request(RoomCommand::SetReady, {{"ready", ready}});
}

void RoomPlayer::Start() {
    Request(RoomCommand::StartMatch);
}

void RoomPlayer::FindMatch() {
    Request(RoomCommand::FindMatch, {{"profile", Profile()}});
}

void RoomPlayer::Leave() {
    // Otherwise a planned load or submission would still be sent after leaving.
    nextMove.Reset();
    Request(RoomCommand::LeaveRoom);
}

void RoomPlayer::Request(RoomCommand command, Json data, std::optional<Clip> attachment) {
    // Holds copies of its arguments, since it may run long after this call, and uses whichever
    // `socket` is current by then.
    const Action send = [=, this] {
        socket->Emit(roomRequestEvent, BuildEnvelope(command, data), attachment,
                     [this, command](const Json& ack) { OnAck(command, ack); });
    };
    // Empty until an acknowledgement arrives, so a test can't take an earlier result for this
    // request's. `lastAnswer` keeps its old value meanwhile.
    lastResult.reset();
    if (!socket) Connect();
    if (IsConnected()) return send();
    unsent.push_back(send);
}

void RoomPlayer::Cut() {
    // Must come before the reset. It lets the rooms notice without the latency that closing would
    // take, and the reset then clears the handlers, so `onDisconnect` isn't called. Needs a
    // connection to have been made.
    connection->Cut();
    socket.reset();
    nextMove.Reset();
}

void RoomPlayer::Resume() {
    // Pushes are kept across connections, so the token from the latest match start is still there
    // after a cut.
    const std::string token = GetString(Last(RoomCommand::MatchStart), "resumeToken");
    Request(RoomCommand::Resume, {{"code", code}, {"seat", seat}, {"token", token}});
}

std::vector<Json> RoomPlayer::Pushes(RoomCommand command) const {
    std::vector<Json> found;
    for (const auto& [pushed, data] : pushes) {
        if (pushed == command) found.push_back(data);
    }
    return found;
}

Json RoomPlayer::Last(RoomCommand command) const {
    const std::vector<Json> found = Pushes(command);
    return found.empty() ? Json() : found.back();
}

std::vector<RoomCommand> RoomPlayer::PushedCommands() const {
    std::vector<RoomCommand> commands;
    for (const auto& [pushed, data] : pushes) commands.push_back(pushed);
    return commands;
}

void RoomPlayer::Connect() {
    std::tie(connection, socket) = network.AddConnection({FakeNetwork::serverUrl});
    SocketClient::Handlers handlers;
    handlers.onConnect = [this] {
        // The list is emptied before its moves run, so each goes out once, in the order asked.
        for (const Action& send : std::exchange(unsent, {})) send();
    };
    handlers.onEvent = [this](const std::string&, const Json& envelope) {
        OnPush(static_cast<RoomCommand>(GetInt(envelope, "cmd", 0)), GetDict(envelope, "data"));
    };
    handlers.onDisconnect = [this] {
        // Without a socket, the next `Request` connects anew.
        socket.reset();
        nextMove.Reset();
    };
    socket->Open(std::move(handlers));
}

void RoomPlayer::OnPush(RoomCommand command, const Json& data) {
    // Recorded first, because the match start branch below reads this same push through `Last`.
    pushes.emplace_back(command, data);
    // A push without a code or seat leaves the known one in place.
    code = GetString(data, "code", code);
    seat = GetInt(data, "mySeat", seat);

    const int round = GetInt(data, "round", 0);
    if (command == RoomCommand::RoundPrepare) {
        Later(script.submitDelay, [this, round, soundId = GetString(data, "soundId")] { Submit(round, soundId); });
    } else if (command == RoomCommand::MatchStart || command == RoomCommand::RoundResult) {
        // With 3 rounds, a match start without a round counts as 0 and loads round 1; the results
        // of rounds 1 and 2 load 2 and 3; after round 3 the test 3 < 3 fails and the player stops.
        if (round < GetInt(Last(RoomCommand::MatchStart), "rounds", 0)) Load(round + 1);
    }
}

void RoomPlayer::OnAck(RoomCommand command, const Json& ack) {
    lastResult = static_cast<RoomError>(GetInt(ack, "err", 1));
    lastAnswer = GetDict(ack, "data");
    // The load planned before the cut was dropped with `nextMove`, so it's planned again. In other
    // phases the player waits for the next push.
    if (command == RoomCommand::Resume && GetString(lastAnswer, "phase") == loadingPhase) {
        Load(GetInt(lastAnswer, "round", 0));
    }
}

void RoomPlayer::Load(int round) {
    Later(script.loadDelay, [this, round] { Request(RoomCommand::RoundLoaded, {{"round", round}}); });
}

void RoomPlayer::Submit(int round, const std::string& soundId) {
    for (const RoomContent::Sound& sound : FakeNetwork::Content().sounds) {
        if (sound.id != soundId) continue;
        // A clip of 1.5 seconds is announced as 1500 ms. Without a `take`, the sample itself is
        // encoded as the answer. An unknown sound sends nothing.
        Request(RoomCommand::SubmitClip,
                {{"round", round}, {"durationMs", static_cast<int>(sound.clip.Length() * 1000)}},
                script.take ? script.take(sound.clip) : OpusVoice::Encode(MixToMono(sound.clip), sound.clip.frequency));
    }
}

void RoomPlayer::Later(std::optional<double> delay, Action action) {
    // Assigning replaces the pending move, even when the script gives no delay and so plans
    // nothing new.
    nextMove = delay ? network.StartTimer(std::chrono::duration<double>(*delay), std::move(action)) : Subscription();
}

Json RoomPlayer::Profile() const {
    return BuildProfile(script.name, script.characterId, script.appVersion);
}

}  // namespace gabblo
