#pragma once

#include <span>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "match/result/RankingItem.h"

namespace gabblo {

/// The rows of the result screen, scrolled to the top once laid out. After a loss it then scrolls to the player's,
/// on real time.
class RankingTable : public Component {
public:
    Handle<Object> rankingRoot;  ///< the content of `rankingScroll`
    Handle<ScrollView> rankingScroll;
    float playerFocusDelay = 0.25f;
    float playerFocusDuration = 0.35f;

    // Each builds a `RankingItem`. The first stands in for any of the others that is empty.
    Template botItemTemplate, botTop1ItemTemplate, playerWinItemTemplate, playerLoseItemTemplate;

    /// In the order given.
    void Show(std::span<const RankingEntry> entries, bool isWin);
    void CancelFocus() { focusRoutine.Stop(); }

private:
    void BuildRows(std::span<const RankingEntry> entries, bool isWin);
    const Template& TemplateFor(const RankingEntry& entry, int index, bool isWin) const;
    Task<> Focus(bool onPlayer);
    float OffsetThatCentres(const Object& row) const;

    std::vector<Handle<RankingItem>> spawnedItems;
    Handle<RankingItem> playerRankingItem;
    Routine focusRoutine;
};

}  // namespace gabblo
