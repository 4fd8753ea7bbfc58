#pragma once

#include <string>
#include <vector>

#include "match/bots/Opponent.h"

namespace gabblo {

/// In world space.
struct SpawnPose {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};

    static SpawnPose Of(const Object& point) { return {point.Position(), point.Rotation()}; }
};

/// What the offline and the online spawner share: the places on the stage, and the opponents that stand on them.
class OpponentSpawner : public Component {
public:
    Template botTemplate;       ///< with an `Opponent` on its root
    Handle<Object> botsParent;  ///< none: the spawner's own object
    Handle<Object> speakPoint;
    std::vector<Handle<Object>> spawnPoints;

    // The two places of a one-versus-one match.
    Handle<Object> spawnPointVS;
    Handle<Object> playerSpawnVS;

    const std::vector<Handle<Opponent>>& SpawnedBots() const { return spawnedBots; }

    /// Destroys them, and undoes what they did to the mixer.
    void Clear();

protected:
    Object& BotsParent() const { return botsParent ? *botsParent : Owner(); }

    /// A new opponent whose home is `pose`, and who knows the way to the speaking spot.
    Opponent& SpawnAt(const SpawnPose& pose, std::string name);

private:
    std::vector<Handle<Opponent>> spawnedBots;
};

}  // namespace gabblo
