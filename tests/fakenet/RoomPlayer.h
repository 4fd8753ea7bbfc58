#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakenet/FakeNetwork.h"
#include "protocol/RoomConfig.h"

namespace gabblo {

/// Someone else in the room. Once a match starts they play it by themselves, at the pace of their script.
/// Destroy them before their network.
///
///     RoomPlayer friendOfMine(network, {.name = "Ada"});
///     friendOfMine.Join(code);
///     friendOfMine.SetReady();
class RoomPlayer {
public:
    using Clip = std::vector<std::uint8_t>;

    struct Script {
        std::string name = "Friend";
        std::string characterId = "Char_1";
        std::string appVersion = "1.0.0";
        /// Seconds from the start of the match or a round's result until asking for the next round; none for never.
        std::optional<double> loadDelay = 0;
        /// Seconds from a round's preparation until submitting; none for never.
        std::optional<double> submitDelay = 0;
        /// Makes the take; empty means a perfect imitation.
        std::function<Clip(const AudioClip& sample)> take;
    };

    RoomPlayer(FakeNetwork& network, Script script);

    /// May be changed at any time.
    Script script;

    // These only send: the network must advance for anything to come of them. They connect when need be.
    void Create(const RoomConfig& config = {});
    void Join(const std::string& code);
    void SetReady(bool ready = true);
    void Start();
    void FindMatch();
    void Leave();
    void Request(RoomCommand command, Json data = nullptr, std::optional<Clip> attachment = std::nullopt);

    /// Loses the connection, and later takes the seat back on a new one.
    void Cut();
    void Resume();

    bool IsConnected() const { return connection && connection->IsOpen(); }
    FakeConnection& Connection() const { return *connection; }
    /// Of the room they are or were in; empty and -1 before that.
    const std::string& Code() const { return code; }
    int MySeat() const { return seat; }

    /// The latest acknowledgement's result and data.
    std::optional<RoomError> LastResult() const { return lastResult; }
    const Json& LastAnswer() const { return lastAnswer; }

    /// The data of every push of one kind, in order, and of the last one (null when there was none).
    std::vector<Json> Pushes(RoomCommand command) const;
    Json Last(RoomCommand command) const;
    /// Every push so far, in order.
    std::vector<RoomCommand> PushedCommands() const;

private:
    void Connect();
    void OnPush(RoomCommand command, const Json& data);
    void OnAck(RoomCommand command, const Json& ack);
    void Load(int round);
    void Submit(int round, const std::string& soundId);
    void Later(std::optional<double> delay, Action action);
    Json Profile() const;

    FakeNetwork& network;
    FakeConnection* connection = nullptr;
    std::unique_ptr<SocketClient> socket;
    std::vector<Action> unsent;
    Subscription nextMove;

    std::string code;
    int seat = -1;
    std::optional<RoomError> lastResult;
    Json lastAnswer;
    std::vector<std::pair<RoomCommand, Json>> pushes;
};

}  // namespace gabblo
