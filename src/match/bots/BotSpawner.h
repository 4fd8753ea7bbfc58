#pragma once

#include <memory>
#include <vector>

#include "match/bots/BotController.h"
#include "match/bots/OpponentSpawner.h"
#include "match/data/BotNameDatabase.h"
#include "match/data/MatchRoster.h"

namespace gabblo {

/// Puts a level's bots on the stage. Its template must have a `BotController`.
class BotSpawner : public OpponentSpawner {
public:
    std::shared_ptr<const BotNameDatabase> nameDatabase;  ///< none leaves the bots their template's name
    float spacing = 8.46f;                                ///< of the row of those that find no spawn point

    /// Replaces the bots. Without a `roster` of the level's size, who they are is drawn here. A missing level or
    /// template is logged and gives none.
    std::vector<Handle<BotController>> Spawn(const LevelData* level, const MatchRoster* roster = nullptr,
                                             bool isOneVsOne = false);

    SpawnPose GetSpawnPose(int index, int botCount, bool isOneVsOne) const;

private:
    /// `first` is one of the bots, for its name and its models.
    MatchRoster DrawRoster(const Opponent& first, int botCount) const;
};

}  // namespace gabblo
