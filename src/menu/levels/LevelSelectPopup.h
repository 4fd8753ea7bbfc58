#pragma once

#include <vector>

#include "menu/DismissablePopup.h"
#include "menu/levels/LevelButton.h"
#include "ui/widgets/PageDots.h"

namespace gabblo {

/// The levels, a page at a time.
class LevelSelectPopup : public DismissablePopup {
public:
    std::vector<Handle<LevelButton>> slots;  ///< the cells of one page
    Handle<EasyButton> previousPageButton, nextPageButton;
    bool hideArrowsWhenUnavailable = true;  ///< otherwise they show disabled
    Handle<PageDots> pageDots;

    /// Opens on the page of the highest level. `closed` may be empty, and follows only an animated close.
    void Show(int count, int highestUnlockedLevel, std::function<void(int)> levelChosen, Action closed = {});
    void Hide() override { Close(onClosed); }

    void GoToPage(int page);
    void NextPage() { GoToPage(currentPage + 1); }
    void PreviousPage() { GoToPage(currentPage - 1); }
    void Refresh() { GoToPage(currentPage); }
    void ChooseLevel(int levelIndex) { Invoke(onLevelChosen, levelIndex); }

    LevelSlotState GetState(int levelIndex) const;
    int SlotsPerPage() const { return static_cast<int>(slots.size()); }
    int PageCount() const { return PageOf(std::max(levelCount - 1, 0)) + 1; }
    int CurrentPage() const { return currentPage; }

protected:
    void OnCreate() override;

private:
    int PageOf(int levelIndex) const { return slots.empty() ? 0 : levelIndex / SlotsPerPage(); }
    void BindCell(LevelButton& cell, int levelIndex);
    void SetArrow(EasyButton& arrow, bool usable) const;

    std::function<void(int)> onLevelChosen;
    Action onClosed;
    int levelCount = 0;
    int currentLevelIndex = 0;
    int currentPage = 0;
};

}  // namespace gabblo
