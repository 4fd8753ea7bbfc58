#pragma once

#include "menu/matchmaking/Contender.h"
#include "menu/matchmaking/StagedPopup.h"
#include "menu/matchmaking/TopicStrip.h"

namespace gabblo {

/// Comes before every one-versus-one match: the opponent's card rolls and settles, then the topics spin. It runs on
/// real time.
class VersusPopup : public StagedPopup {
public:
    struct Setup {
        Contender player;
        Contender opponent;
        std::vector<std::string> rollNames;  ///< these two flash past on the opponent's card
        std::vector<Sprite> rollAvatars;
        TopicStrip::Topics topics;
        int winnerTopicIndex = 0;
        bool spinTopic = true;
        Action onReady;
        Action onCancelled;
        bool allowCancel = true;
        bool waitForOpponent = false;  ///< rolls until `SetOpponent`
    };

    Handle<Object> versusRow;  ///< holds the two cards, and rises to make room for the topics
    Handle<VersusSlotItem> playerSlot, botSlot;
    Handle<Label> topicNameText;
    Handle<TopicStrip> topicRow;
    Handle<CanvasGroup> topicRowCanvasGroup;
    float botSpinDuration = 3;  ///< at least
    float botRollInterval = 0.08f;
    float riseDelay = 0.35f;
    float riseDuration = 0.45f;
    Ease riseEase = Ease::OutCubic;
    float raisedY = 0;
    float topicRevealHold = 0.8f;

    void Show(Setup newSetup);
    void SetOpponent(Contender opponent, int winnerTopicIndex);

protected:
    void OnCreate() override;

private:
    Task<> Sequence();
    Task<> RollOpponent();
    Task<> Rise();
    Task<> ChooseTopic();

    Setup setup;
    Vec2 originalVersusPosition;
};

}  // namespace gabblo
