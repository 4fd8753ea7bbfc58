/*
 * Expands a level's bot counts into one difficulty per bot, and looks up a round's sample with the
 * index clamped into the list.
 */
#include "match/data/LevelData.h"

namespace gabblo {
namespace {

void AddRange(std::vector<BotDifficulty>& list, BotDifficulty difficulty, int count) {
    list.insert(list.end(), count, difficulty);
}

}  // namespace

std::string LevelData::GetSampleReference(int index) const {
    // With three samples, index 5 gives the last and -1 the first. An empty list is handled apart
    // because its clamp bounds would be 0 and -1, which std::clamp does not allow.
    return sampleRefs.empty() ? std::string() : sampleRefs[std::clamp(index, 0, SampleCount() - 1)];
}

std::vector<BotDifficulty> LevelData::BuildBotDifficulties() const {
    std::vector<BotDifficulty> difficulties;
    AddRange(difficulties, BotDifficulty::Easy, EasyBotCount());
    AddRange(difficulties, BotDifficulty::Normal, NormalBotCount());
    AddRange(difficulties, BotDifficulty::Hard, HardBotCount());
    return difficulties;
}

}  // namespace gabblo
