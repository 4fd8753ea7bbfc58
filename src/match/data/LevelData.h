#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace gabblo {

enum class BotDifficulty { Easy = 0, Normal = 1, Hard = 2 };

/// One match: its rounds and its opponents.
struct LevelData {
    std::vector<std::string> sampleRefs;  ///< the asset key of each round's clip
    int easyBotCount = 0;
    int normalBotCount = 0;
    int hardBotCount = 0;

    int SampleCount() const { return static_cast<int>(sampleRefs.size()); }
    int EasyBotCount() const { return std::max(easyBotCount, 0); }
    int NormalBotCount() const { return std::max(normalBotCount, 0); }
    int HardBotCount() const { return std::max(hardBotCount, 0); }
    int TotalBotCount() const { return EasyBotCount() + NormalBotCount() + HardBotCount(); }

    /// Of the nearest round there is; empty for a level without samples.
    std::string GetSampleReference(int index) const;

    /// One for each bot, the easy ones first. A line-up has the same order.
    std::vector<BotDifficulty> BuildBotDifficulties() const;
};

}  // namespace gabblo
