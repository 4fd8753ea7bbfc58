#pragma once

#include <span>
#include <vector>

#include "match/bots/OpponentSpawner.h"
#include "online/OnlineSeat.h"
#include "online/play/OnlineBotController.h"

namespace gabblo {

/// Puts the other seats on the stage. `spawnPoints` go by seat number, so everyone sees the same line-up. Its template
/// must have an `OnlineBotController`.
class OnlineBotSpawner : public OpponentSpawner {
public:
    /// Raises `std::runtime_error` for a seat that has none.
    Object& GetSeatPoint(int seat) const;
    SpawnPose GetSpawnPose(int seat) const { return SpawnPose::Of(GetSeatPoint(seat)); }

    /// Replaces the opponents, in the order of `others`. Raises `std::runtime_error` for more than three.
    std::vector<Handle<OnlineBotController>> Spawn(std::span<const OnlineSeat> others,
                                                   const CharacterAvatarDatabase& avatarDatabase);
};

}  // namespace gabblo
