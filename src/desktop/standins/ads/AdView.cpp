/*
 * Ties one card on the screen to the view's lifetime and to its loaded and wanted flags, with each
 * change going through `Refresh`.
 */
#include "desktop/standins/ads/AdView.h"

#include <utility>

#include "desktop/standins/ads/AdScreen.h"

namespace gabblo {

AdView::AdView(AdScreen& screen, AdCard card, Action onImpression)
    : screen(screen), card(std::move(card)), onImpression(std::move(onImpression)) {
    // The parameter hides the member of the same name and has been moved from, hence `this->`.
    this->card.id = screen.NewId();
}

AdView::~AdView() {
    screen.Remove(card.id);
}

void AdView::MarkLoaded() {
    std::unique_lock lock(mutex);
    loaded = true;
    Refresh(std::move(lock));
}

void AdView::SetWanted(bool value) {
    std::unique_lock lock(mutex);
    wanted = value;
    Refresh(std::move(lock));
}

void AdView::MoveTo(AdPosition position) {
    std::unique_lock lock(mutex);
    card.frame = AdFrame::At(position, card.frame.size);
    Refresh(std::move(lock));
}

// Takes over the caller's lock so that it can release it before the impression, which may call the
// view again. The exchange empties the action, so hiding and showing again does not repeat it.
void AdView::Refresh(std::unique_lock<std::mutex> lock) {
    if (!loaded || !wanted) return screen.Remove(card.id);
    screen.Put(card);
    const Action impression = std::exchange(onImpression, nullptr);
    lock.unlock();
    Invoke(impression);
}

}  // namespace gabblo
