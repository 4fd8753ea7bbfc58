#include "match/result/RankingTable.h"

#include "base/Log.h"
#include "engine/flow/Time.h"
#include "engine/ui/Layout.h"

namespace gabblo {

void RankingTable::Show(std::span<const RankingEntry> entries, bool isWin) {
    CancelFocus();
    for (RankingItem* item : std::exchange(spawnedItems, {})) {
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
    rankingScroll->ScrollToTop();
    if (!isWin && playerRankingItem) focusRoutine = RunWhileActive(FocusPlayer());
}

void RankingTable::BuildRows(std::span<const RankingEntry> entries, bool isWin) {
    for (int i = 0; i < std::ssize(entries); ++i) {
        Object& row = rankingRoot->Instantiate(TemplateFor(entries[i], i, isWin), fmt::format("Ranking_Item_{0}", i));
        row.SetActive(true);

        const Handle<RankingItem> item = row.Get<RankingItem>();
        item->Setup(i + 1, entries[i]);
        spawnedItems.push_back(item);
        if (entries[i].IsPlayer) playerRankingItem = item;
    }
}

const Template& RankingTable::TemplateFor(const RankingEntry& entry, int index, bool isWin) const {
    const Template& forPlayer = isWin ? playerWinItemTemplate : playerLoseItemTemplate;
    const Template& forBot = index == 0 ? botTop1ItemTemplate : botItemTemplate;
    const Template& wanted = entry.IsPlayer ? forPlayer : forBot;
    return wanted ? wanted : botItemTemplate;
}

Task<> RankingTable::FocusPlayer() {
    co_await RealSeconds(playerFocusDelay);

    float& offset = rankingRoot->rect.anchoredPosition.y;
    const float from = offset;
    const float target = OffsetThatCentres(playerRankingItem->Owner());
    for (float elapsed = 0; elapsed < playerFocusDuration; elapsed += Time::UnscaledDelta()) {
        offset = Lerp(from, target, elapsed / playerFocusDuration);
        co_await NextFrame();
    }
    offset = target;
}

float RankingTable::OffsetThatCentres(const Object& row) const {
    const float viewport = rankingScroll->Owner().Size().y;
    const float overflow = std::max(rankingRoot->Size().y - viewport, 0.0f);
    const float centre = rankingRoot->ToLocal(row.ToWorld(Vec3(row.LocalRect().Centre(), 0))).y;
    return std::clamp(rankingRoot->LocalRect().max.y - centre - viewport / 2, 0.0f, overflow);
}

}  // namespace gabblo
