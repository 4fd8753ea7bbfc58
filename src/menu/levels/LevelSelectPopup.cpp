/*
 * Shows the levels by binding a fixed set of cells again for each page. Show stores the counts and
 * callbacks before it draws, and the arrows and Refresh also go through GoToPage, which keeps
 * cells, arrows and dots in step.
 */
#include "menu/levels/LevelSelectPopup.h"

#include "base/Log.h"
#include "core/save/GameProgress.h"

namespace gabblo {

void LevelSelectPopup::OnCreate() {
    if (!panel) Log::Warning("LevelSelectPopup: chưa gán Panel (BG).");
    previousPageButton->ActClick = [this] { PreviousPage(); };
    nextPageButton->ActClick = [this] { NextPage(); };
    DismissablePopup::OnCreate();
}

void LevelSelectPopup::Show(int count, int highestUnlockedLevel, std::function<void(int)> levelChosen, Action closed) {
    levelCount = std::max(count, 0);
    // With 10 levels, a highest of 12 becomes 9. With no levels the inner result is -1, which is
    // raised to 0.
    currentLevelIndex = std::max(std::min(highestUnlockedLevel, levelCount - 1), 0);
    onLevelChosen = std::move(levelChosen);
    onClosed = std::move(closed);
    Init();
    GoToPage(PageOf(currentLevelIndex));
}

void LevelSelectPopup::GoToPage(int page) {
    // With 12 slots and 25 levels there are 24 / 12 + 1 = 3 pages, so a request for page 3 stays
    // on page 2, where only the first cell is bound.
    currentPage = std::clamp(page, 0, PageCount() - 1);
    for (int i = 0; i < SlotsPerPage(); ++i) BindCell(*slots[i], currentPage * SlotsPerPage() + i);
    SetArrow(*previousPageButton, currentPage > 0);
    SetArrow(*nextPageButton, currentPage < PageCount() - 1);
    pageDots->Set(PageCount(), currentPage);
}

LevelSlotState LevelSelectPopup::GetState(int levelIndex) const {
    if (levelIndex == currentLevelIndex) return LevelSlotState::Current;
    return levelIndex < currentLevelIndex ? LevelSlotState::Completed : LevelSlotState::Locked;
}

void LevelSelectPopup::BindCell(LevelButton& cell, int levelIndex) {
    if (levelIndex >= levelCount) return cell.Clear();

    const bool unlocksModes = levelIndex + 1 == GameProgress::FeatureUnlockLevel && currentLevelIndex <= levelIndex;
    const Action choose = [this, levelIndex] { ChooseLevel(levelIndex); };
    cell.Bind(levelIndex, GetState(levelIndex), choose, unlocksModes);
}

void LevelSelectPopup::SetArrow(EasyButton& arrow, bool usable) const {
    arrow.SetActive(usable || !hideArrowsWhenUnavailable);
    arrow.SetDisable(!usable && !hideArrowsWhenUnavailable);
}

}  // namespace gabblo
