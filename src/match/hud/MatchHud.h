#pragma once

#include <span>
#include <string>
#include <vector>

#include "match/hud/BotScoreItem.h"
#include "match/hud/ScoreItemHighlight.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

class Opponent;

/// What the HUDs of the single-player and the online match share: the round, the topic, everyone's total and who is
/// speaking. A subclass binds the two buttons.
class MatchHud : public Component {
public:
    static constexpr int PlayerSpeakerIndex = -1;

    Handle<Label> roundText, waitingText;
    Handle<Label> levelText;  ///< its object shows once there is a level to name
    Handle<Object> topicRoot;
    Handle<Label> topicNameText;
    std::string levelTextFormat = "Level {0}";  ///< as `fmt` reads it: "Level {0:02}" gives 01
    std::string topicTextFormat = "Topic: {0}";

    Handle<Object> scoreArea;
    Handle<Object> playerScoreItem;  ///< none: the parent of `playerAvatarImage`
    Handle<Image> playerAvatarImage;
    Handle<Label> playerNameText, playerTotalScoreText;
    Handle<Label> playerNameplateText;  ///< over the player's character
    Handle<Object> botScoreRoot;
    Template botScoreItemTemplate;  ///< with a `BotScoreItem`

    float dimAlpha = 0.45f;
    Color dimTint{0.45f, 0.45f, 0.5f, 1};
    float dimFadeDuration = 0.2f;

    Handle<EasyButton> btnRemoveAds, btnBackHome;

    /// Starts a match with a row for each opponent, and every total at 0.
    void Initialize(std::span<const Handle<Opponent>> bots);

    /// None keeps the picture that it has.
    void SetPlayerAvatar(Sprite avatar);
    void SetPlayerName(const std::string& name);

    /// An empty topic hides its line.
    void SetTopic(const std::string& topicName);
    void UpdateLevel(int levelIndex);
    void UpdateRound(int currentRound, int totalRounds);

    void ShowWaitingMessage(int currentRound);
    void HideWaitingMessage() { waitingText->SetActive(false); }
    void SetScoreAreaVisible(bool visible) { scoreArea->SetActive(visible); }

    // A negative score adds nothing. A row that does not exist is ignored, and has a total of 0.
    void AddPlayerScore(int score);
    void AddBotScore(int botIndex, int score);
    int PlayerTotalScore() const { return playerTotalScore; }
    int GetBotTotalScore(int botIndex) const;
    int BotCount() const { return static_cast<int>(rows.size()); }

    /// Dims every row but that one.
    void SetSpeaker(int botIndex, bool instant);
    void ClearSpeaker(bool instant);

    /// Offers the removal of ads only to a player who has not bought it.
    void CheckRemoveAds();

protected:
    struct BotRow {
        Handle<Opponent> bot;
        Handle<BotScoreItem> view;             ///< empty after a logged fault in the template
        Handle<ScoreItemHighlight> highlight;  ///< likewise
        int total = 0;
        bool staysDimmed = false;  ///< whoever speaks
    };

    /// `logPrefix` opens its warnings.
    explicit MatchHud(std::string logPrefix) : logPrefix(std::move(logPrefix)) {}

    virtual void WarnOfMissingPlayerRow() const = 0;

    /// Null outside the rows.
    BotRow* FindRow(int botIndex);
    void SetPlayerTotal(int total);
    static void SetTotal(BotRow& row, int total);
    void ShowMessage(std::string text);

private:
    void BuildBotScoreItems(std::span<const Handle<Opponent>> bots);
    void BuildRow(BotRow& row, int index);
    ScoreItemHighlight& EnsureHighlight(Object& row) const;

    std::string logPrefix;
    std::vector<BotRow> rows;
    Handle<ScoreItemHighlight> playerScoreHighlight;
    int playerTotalScore = 0;
};

}  // namespace gabblo
