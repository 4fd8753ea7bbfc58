#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/characters/CharacterAvatarDatabase.h"
#include "match/data/BotNameDatabase.h"
#include "match/data/GameSession.h"
#include "match/data/VersusMatchDatabase.h"
#include "menu/matchmaking/MatchmakingPopup.h"
#include "menu/matchmaking/QuickMatchSearch.h"
#include "menu/matchmaking/VersusPopup.h"

namespace gabblo {

/// Turns a choice in the menu into a running match. Every start does nothing while another is under way.
class MatchmakingController : public Component {
public:
    std::shared_ptr<GameSession> session;
    std::shared_ptr<const BotNameDatabase> nameDatabase;
    std::shared_ptr<const CharacterAvatarDatabase> avatarDatabase;
    std::shared_ptr<const TopicDatabase> topicDatabase;
    std::shared_ptr<const VersusMatchDatabase> matchDatabase;
    std::string ftueLevelRef;
    std::string playSceneName = "Play";
    std::string onlinePlaySceneName = "OnlinePlay";
    Sprite playerAvatarFallback;  ///< for a saved character that the catalogue does not have
    int rollSampleCount = 12;     ///< how many names and faces the opponent's card rolls through
    std::vector<Handle<Object>> hideWhileMatching;

    bool IsBusy() const;

    /// A challenge level, through the lobby. False when nothing was started and the caller should start the level
    /// itself. `onSkipped`, when given, takes over a level that gets no lobby.
    bool BeginMatch(int levelIndex, Action onCancelled = {}, Action onSkipped = {});

    /// The challenge level after the last one played.
    void PlayNext();

    /// The next scheduled match against a bot.
    void PlayOneVsOne();

    /// A first-run match against a bot, which cannot be cancelled and has no ad. True when it was started.
    bool PlayFtueOneVsOne();

    void PlayOnlineSearch();

    // For what the room server announces, once `OnlineMatchContext` holds it.
    void ResolveOnlineVersus();
    void LoadOnlinePlay();
    void CancelOnlineVersus();
    /// For an announcement that is no match to play: leaves it, and says so as for a refused search.
    void RefuseOnlineMatch();

protected:
    void OnStart() override;

private:
    template <class T>
    Task<Handle<T>> LoadPopup();
    Task<LevelPtr> AwaitLevel(AssetHandle<LevelData> load, std::string description);

    Task<> OpenLobby(int levelIndex, AssetHandle<LevelData> load, Action onCancelled, Action onSkipped);

    bool CanPlayOneVsOne() const;
    Task<> OpenVersus(int matchIndex, int topicIndex, AssetHandle<LevelData> load);
    void AbandonVersus();

    Task<> SearchOnline();
    void OnSearchFailed(RoomError error);
    void OnOnlineVersusReady();
    void ReturnFromOnline();

    /// Stores a new line-up in the session.
    std::vector<Contender> DrawBots(int levelIndex, int botCount);
    Contender Player() const;
    VersusPopup::Setup BuildVersusSetup() const;
    bool HasTopics() const { return topicDatabase && topicDatabase->Count() > 0; }
    void SetMenuVisible(bool visible);
    void StartPlayScene() const;

    Handle<MatchmakingPopup> popup;
    Handle<VersusPopup> versusPopup;
    QuickMatchSearch search;
    bool isLoadingLevel = false;
    bool isLoadingPopup = false;
};

}  // namespace gabblo
