#pragma once

#include "match/hud/BotScoreItem.h"
#include "match/result/RankingEntry.h"

namespace gabblo {

/// A score row with a rank before it.
class RankingItem : public BotScoreItem {
public:
    Handle<Label> rankText;
    Handle<Object> playerHighlight;  ///< optional

    void Setup(int rank, const RankingEntry& entry) {
        rankText->text = std::to_string(rank);
        SetName(entry.DisplayName);
        SetScore(entry.Score);
        SetAvatar(entry.Avatar);
        if (playerHighlight) playerHighlight->SetActive(entry.IsPlayer);
    }
};

}  // namespace gabblo
