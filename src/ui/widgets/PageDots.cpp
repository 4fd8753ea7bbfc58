/*
 * Shows one dot per page by switching existing dots on or off and creating the missing ones from a
 * template; surplus dots are kept for later.
 */
#include "ui/widgets/PageDots.h"

#include "base/Log.h"
#include "engine/ui/Layout.h"

namespace gabblo {

void PageDots::Set(int pageCount, int activeIndex) {
    const int count = std::clamp(pageCount, 0, maxDots);
    // A single page hides the whole object if hideWhenSinglePage is set, and zero pages hide it
    // either way.
    SetActive(count > (hideWhenSinglePage ? 1 : 0));
    if (!Owner().IsActiveSelf()) return;

    // Empty handles must go first, because Count decides how many dots to create and the loop
    // below uses each one unchecked.
    std::erase_if(dots, [](const Handle<Image>& dot) { return !dot; });
    EnsureDots(count);
    // Runs over the spare dots too: with five dots and three pages, dots 3 and 4 are switched off.
    for (int i = 0; i < Count(); ++i) {
        dots[i]->SetActive(i < count);
        if (const Sprite& sprite = i == activeIndex ? activeSprite : inactiveSprite) dots[i]->sprite = sprite;
    }
    LayoutGroup::Rebuild(Owner());
}

void PageDots::Clear() {
    for (Image* dot : dots) {
        if (dot) dot->SetActive(false);
    }
}

void PageDots::EnsureDots(int count) {
    if (Count() < count && !dotTemplate) return Log::Warning("PageDots: no dot template, so no dots can be created.");
    while (Count() < count) {
        dots.emplace_back(Owner().Instantiate(dotTemplate, fmt::format("Dot_{}", Count())).Get<Image>());
    }
}

}  // namespace gabblo
