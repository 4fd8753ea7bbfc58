#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "fakenet/RoomPlayer.h"
#include "voice/OpusVoice.h"

namespace gabblo {

class RoomTest : public testing::Test {
protected:
    RoomTest() { Random::Seed(1); }

    /// Quicker to make and to score than an imitation.
    static RoomPlayer::Clip Silence(const AudioClip& = {}) { return OpusVoice::Encode(std::vector<float>(960), 48000); }

    RoomPlayer& NewPlayer(RoomPlayer::Script script = {.take = Silence}) {
        return players.emplace_back(network, std::move(script));
    }

    /// Lets what was sent be answered.
    void Settle() { network.Advance(0.1); }

    std::optional<RoomError> ResultOf(RoomPlayer& player) {
        Settle();
        return player.LastResult();
    }

    std::optional<RoomError> Ask(RoomPlayer& player, RoomCommand command, Json data = nullptr,
                                 std::optional<RoomPlayer::Clip> clip = std::nullopt) {
        player.Request(command, std::move(data), std::move(clip));
        return ResultOf(player);
    }

    /// Seats everyone made so far, in that order and ready, in a room of the first.
    void Gather(const RoomConfig& config = {.fillPlayers = false}) {
        players[0].Create(config);
        Settle();
        for (std::size_t i = 1; i < players.size(); ++i) {
            players[i].Join(players[0].Code());
            players[i].SetReady();
            Settle();
        }
    }

    void StartMatch(const RoomConfig& config = {.fillPlayers = false}) {
        Gather(config);
        players[0].Start();
        Await(players[0], RoomCommand::MatchStart);
    }

    /// Advances until `player` has had `count` such pushes in all, and returns the seconds that took.
    double Await(const RoomPlayer& player, RoomCommand command, std::size_t count = 1) {
        const double start = network.Now();
        while (player.Pushes(command).size() < count) {
            if (network.Now() > start + 1000) throw std::runtime_error("no " + ToString(command));
            network.Advance(0.01 + (network.Now() - start) / 100);
        }
        return network.Now() - start;
    }

    FakeNetwork network;
    std::deque<RoomPlayer> players;
};

}  // namespace gabblo
