/*
 * Decides which match is active and holds the one level asset loaded for it. A non-empty
 * topicLevelRef is what puts the session in one-versus-one, so selecting or clearing a topic also
 * switches the mode. Both public loaders go through Load, which tags the handle with an index and
 * a mode. Holds compares that tag before a handle or its result is reused, because the same index
 * can mean a normal level or a scheduled match.
 */
#include "match/data/GameSession.h"

#include "base/Log.h"

namespace gabblo {
namespace {

// Empty when the match can be played.
std::string FindRefusal(const std::string& levelRef, int matchIndex, int matchCount) {
    if (levelRef.empty()) return "GameSession: Không thể chọn trận 1vs1 vì LevelData bị thiếu.";
    if (matchCount <= 0) {
        return fmt::format("GameSession: Không thể chọn trận 1vs1 vì matchCount={0} không hợp lệ.", matchCount);
    }
    // With matchCount 3 the indices 0 to 2 pass, and 3 is refused with the range 0..2. The count
    // is checked first, so the printed upper bound is never negative.
    if (matchIndex < 0 || matchIndex >= matchCount) {
        return fmt::format("GameSession: Không thể chọn trận 1vs1 vì matchIndex={0} ngoài dải 0..{1}.", matchIndex,
                           matchCount - 1);
    }
    return {};
}

}  // namespace

void GameSession::SelectVersusMatch(std::string levelRef, int matchIndex, int matchCount,
                                    std::string topicDisplayName) {
    if (const std::string refusal = FindRefusal(levelRef, matchIndex, matchCount); !refusal.empty()) {
        Log::Warning("{}", refusal);
        // A refused match also drops the topic chosen before it, so the active level becomes
        // selectedLevelIndex and not the old match.
        ClearTopic();
        return;
    }
    // The first-run match and the first of the schedule share an index, but not a level.
    if (loadedIsOneVsOne && levelRef != topicLevelRef) ReleaseLevel();

    topicLevelRef = std::move(levelRef);
    topicName = std::move(topicDisplayName);
    topicMatchIndex = matchIndex;
    topicMatchCount = matchCount;
}

void GameSession::ClearTopic() {
    // A loaded normal level is kept, since its tag still holds outside one-versus-one.
    if (loadedIsOneVsOne) ReleaseLevel();
    topicLevelRef.clear();
    topicName.clear();
    topicMatchIndex = topicMatchCount = 0;
}

LevelPtr GameSession::GetLoadedLevel(int index) const {
    return Holds(index, IsOneVsOne()) ? levelHandle.Result() : nullptr;
}

AssetHandle<LevelData> GameSession::LoadLevelAsync(int index) {
    return Load(database.GetLevelReference(index), index, false);
}

AssetHandle<LevelData> GameSession::LoadTopicLevelAsync() {
    return IsOneVsOne() ? Load(topicLevelRef, topicMatchIndex, true) : AssetHandle<LevelData>();
}

AssetHandle<LevelData> GameSession::Load(const std::string& levelRef, int index, bool isOneVsOne) {
    if (Holds(index, isOneVsOne) && levelHandle.Error().empty()) return levelHandle;

    // Runs before the reference is checked, so a request for a level without one still drops the
    // level held and resets the tag.
    ReleaseLevel();
    if (levelRef.empty()) return {};

    loadedLevelIndex = index;
    loadedIsOneVsOne = isOneVsOne;
    levelHandle = Assets::Load<LevelData>(levelRef);
    return levelHandle;
}

Task<LevelPtr> GameSession::LoadActiveLevelAsync() {
    const AssetHandle<LevelData> handle = IsOneVsOne() ? LoadTopicLevelAsync() : LoadLevelAsync(selectedLevelIndex);
    if (!handle.IsValid()) {
        Log::Warning("GameSession: the match being played has no valid level reference (1vs1={}).", IsOneVsOne());
        co_return nullptr;
    }
    co_await handle;
    if (!handle.Result()) Log::Warning("GameSession: tải LevelData thất bại. {}", handle.Error());
    co_return handle.Result();
}

void GameSession::ReleaseLevel() {
    levelHandle.Release();
    loadedLevelIndex = -1;
    loadedIsOneVsOne = false;
}

const MatchRoster* GameSession::TakeRoster(int botCount) const {
    // The pointer is to the session's own member, so a later SetRoster or ClearRoster changes what
    // it shows.
    return roster.IsValidFor(ActiveLevelIndex(), botCount) ? &roster : nullptr;
}

}  // namespace gabblo
