/*
 * Rebuilds the ranking rows and controls how the list scrolls. Show throws the old rows away,
 * builds new ones and starts Focus, which waits a frame for the layout and after a loss glides to
 * the player's row. Focus uses playerRankingItem over several frames, so it must be stopped before
 * the rows change.
 */
#include "match/result/RankingTable.h"

#include "base/Log.h"
#include "engine/flow/Time.h"
#include "engine/ui/Layout.h"

namespace gabblo {

void RankingTable::Show(std::span<const RankingEntry> entries, bool isWin) {
    CancelFocus();
    // The exchange empties the list at once, so the early returns below leave no handles to
    // destroyed rows in it.
    for (const Handle<RankingItem>& item : std::exchange(spawnedItems, {})) {
        if (!item) continue;
        item->SetActive(false);
        item->Owner().Destroy();
    }
    playerRankingItem = nullptr;
    if (entries.empty()) return;
    if (!botItemTemplate || !rankingRoot) {
        return Log::Warning("PopupResult: the ranking row template or root is missing, the table will be empty.");
    }

    BuildRows(entries, isWin);
    LayoutGroup::Rebuild(*rankingRoot);
    if (!rankingScroll) return;
    rankingScroll->ScrollToTop();
    focusRoutine = RunWhileActive(Focus(!isWin));
}

void RankingTable::BuildRows(std::span<const RankingEntry> entries, bool isWin) {
    for (int i = 0; i < std::ssize(entries); ++i) {
        Object& row = rankingRoot->Instantiate(TemplateFor(entries[i], i, isWin), fmt::format("Ranking_Item_{0}", i));
        row.SetActive(true);

        const Handle<RankingItem> item = row.Get<RankingItem>();
        if (!item) {
            Log::Warning("PopupResult: the ranking row template of {} has no RankingItem, the row is left out.",
                         row.name);
            row.SetActive(false);
            row.Destroy();
            continue;
        }
        // Ranks follow the position in entries, so a row that was left out leaves a gap, as in 1,
        // 3.
        item->Setup(i + 1, entries[i]);
        spawnedItems.push_back(item);
        if (entries[i].IsPlayer) playerRankingItem = item;
    }
}

const Template& RankingTable::TemplateFor(const RankingEntry& entry, int index, bool isWin) const {
    const Template& forPlayer = isWin ? playerWinItemTemplate : playerLoseItemTemplate;
    // Only a bot in first place gets the top template; a player there keeps the one for the
    // outcome.
    const Template& forBot = index == 0 ? botTop1ItemTemplate : botItemTemplate;
    const Template& wanted = entry.IsPlayer ? forPlayer : forBot;
    return wanted ? wanted : botItemTemplate;
}

// The popup is still being fitted to the screen in the frame it opens, so the rows are measured a frame later.
Task<> RankingTable::Focus(bool onPlayer) {
    co_await NextFrame();
    LayoutGroup::Rebuild(*rankingRoot);
    rankingScroll->ScrollToTop();
    if (!onPlayer || !playerRankingItem) co_return;

    if (playerFocusDelay > 0) co_await RealSeconds(playerFocusDelay);
    LayoutGroup::Rebuild(*rankingRoot);
    float& offset = rankingRoot->rect.anchoredPosition.y;
    const float from = offset;
    const float target = OffsetThatCentres(playerRankingItem->Owner());
    for (float elapsed = 0; elapsed < playerFocusDuration; elapsed += Time::UnscaledDelta()) {
        offset = Lerp(from, target, elapsed / playerFocusDuration);
        co_await NextFrame();
    }
    // The loop ends short of the full fraction, and with a playerFocusDuration of zero it never
    // runs.
    offset = target;
}

float RankingTable::OffsetThatCentres(const Object& row) const {
    const float viewport = rankingScroll->Owner().Size().y;
    const float overflow = std::max(rankingRoot->Size().y - viewport, 0.0f);
    // Measured in the root's own space, where the current scroll offset plays no part.
    const float centre = rankingRoot->ToLocal(row.ToWorld(Vec3(row.LocalRect().Centre(), 0))).y;
    // With 1000 of content in a viewport of 400, a row centred 700 below the top gives 700 - 200 =
    // 500. One at 50 gives -150, held at 0, and one at 950 gives 750, held at the overflow of 600.
    return std::clamp(rankingRoot->LocalRect().max.y - centre - viewport / 2, 0.0f, overflow);
}

}  // namespace gabblo
