#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Files.h"
#include "match/data/BotNameDatabase.h"
#include "match/data/CoinRewardConfig.h"
#include "match/data/GameSession.h"
#include "match/data/SoundSampleDatabase.h"
#include "match/data/TopicDatabase.h"
#include "match/data/VersusMatchDatabase.h"

namespace gabblo {

/// The designer data of matches, and the one session that every scene shares. Scenes hand these to their components.
struct MatchTables {
    static constexpr char ResourceKey[] = "MatchTables";

    std::shared_ptr<GameSession> session;
    std::shared_ptr<const TopicDatabase> topics;
    std::shared_ptr<const VersusMatchDatabase> versusMatches;
    std::shared_ptr<const BotNameDatabase> botNames;
    std::shared_ptr<const SoundSampleDatabase> sounds;
    CoinRewardConfig coinRewards;
    std::string ftueLevelRef;  ///< the level of the first-run one-versus-one match

    /// Reads and checks the tables, and registers them and every level with `Assets`. Raises `DataError`.
    static void Register(const std::filesystem::path& assetDirectory = Files::AssetDirectory());

    /// Raises until they are registered.
    static const MatchTables& Shared();
};

}  // namespace gabblo
