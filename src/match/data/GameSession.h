#pragma once

#include <memory>
#include <string>

#include "engine/scene/Assets.h"
#include "match/data/LevelData.h"
#include "match/data/LevelDatabase.h"
#include "match/data/MatchRoster.h"

namespace gabblo {

using LevelPtr = std::shared_ptr<const LevelData>;

/// Carries the menu's choice of match and line-up to the match scene, and keeps at most one level loaded.
class GameSession {
public:
    explicit GameSession(LevelDatabase database = {}) : database(std::move(database)) {}

    /// The normal level. It keeps its value through one-versus-one matches.
    int SelectedLevelIndex() const { return selectedLevelIndex; }
    bool IsOneVsOne() const { return !topicLevelRef.empty(); }

    // In one-versus-one these two count the matches of the schedule.
    int ActiveLevelIndex() const { return IsOneVsOne() ? topicMatchIndex : selectedLevelIndex; }
    int LevelCount() const { return IsOneVsOne() ? topicMatchCount : database.Count(); }

    /// Empty outside one-versus-one.
    const std::string& TopicName() const { return topicName; }
    bool HasLevel(int index) const { return database.HasLevel(index); }

    /// Does not leave one-versus-one: `ClearTopic` does.
    void SelectLevel(int index) { selectedLevelIndex = std::max(index, 0); }

    /// A match that cannot be played is logged, and leaves one-versus-one instead.
    void SelectVersusMatch(std::string levelRef, int matchIndex, int matchCount, std::string topicDisplayName);
    void ClearTopic();

    // Null until that level has loaded.
    LevelPtr SelectedLevel() const { return GetLoadedLevel(ActiveLevelIndex()); }
    LevelPtr GetLoadedLevel(int index) const;

    // These reuse a load of the same level unless it failed. The handle is not valid when there is no such level.
    AssetHandle<LevelData> LoadLevelAsync(int index);
    AssetHandle<LevelData> LoadTopicLevelAsync();

    /// Null after a logged failure.
    Task<LevelPtr> LoadActiveLevelAsync();
    void ReleaseLevel();

    const MatchRoster& Roster() const { return roster; }
    void SetRoster(MatchRoster value) { roster = std::move(value); }
    void ClearRoster() { roster.Clear(); }

    /// The line-up, which stays stored; null unless it was drawn for the active level and that many bots.
    const MatchRoster* TakeRoster(int botCount) const;

private:
    AssetHandle<LevelData> Load(const std::string& levelRef, int index, bool isOneVsOne);
    bool Holds(int index, bool isOneVsOne) const { return loadedLevelIndex == index && loadedIsOneVsOne == isOneVsOne; }

    LevelDatabase database;
    int selectedLevelIndex = 0;
    MatchRoster roster;

    std::string topicLevelRef;
    int topicMatchIndex = 0;
    int topicMatchCount = 0;
    std::string topicName;

    AssetHandle<LevelData> levelHandle;
    int loadedLevelIndex = -1;
    bool loadedIsOneVsOne = false;
};

}  // namespace gabblo
