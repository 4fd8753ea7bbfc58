/*
 * Keeps the cards in the order they were put up, under one mutex, and hands out copies of them. A
 * card's actions run outside the lock, because closing leads back here to `Remove`. A closed card
 * stays in the list, marked as closing, until that removal.
 */
#include "desktop/standins/ads/AdScreen.h"

#include <algorithm>
#include <utility>

namespace gabblo {

// The first match is the oldest, which is what makes `Fullscreen` return the front of the queue.
// `matches` runs under the lock, so it must not call the screen.
template <class Matches>
std::optional<AdCard> AdScreen::First(Matches matches) const {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(cards, matches);
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

std::vector<AdCard> AdScreen::Cards() const {
    const std::lock_guard lock(mutex);
    return cards;
}

std::optional<AdCard> AdScreen::Find(AdKind kind) const {
    return First([kind](const AdCard& card) { return card.kind == kind; });
}

std::optional<AdCard> AdScreen::Fullscreen() const {
    return First([](const AdCard& card) { return IsFullscreen(card.kind); });
}

std::optional<AdCard> AdScreen::Get(int id) const {
    return First([id](const AdCard& card) { return card.id == id; });
}

void AdScreen::Click(int id) const {
    if (const std::optional<AdCard> card = Get(id)) Invoke(card->onClick);
}

void AdScreen::Close(int id) {
    std::unique_lock lock(mutex);
    const auto card = std::ranges::find(cards, id, &AdCard::id);
    // The exchange comes last, so a card without `onClose` is never marked. A second close finds
    // the mark and does nothing.
    if (card == cards.end() || !card->onClose || std::exchange(card->closing, true)) return;
    const Action onClose = card->onClose;
    lock.unlock();
    onClose();
}

void AdScreen::CloseFullscreen() {
    if (const std::optional<AdCard> card = Fullscreen()) Close(card->id);
}

void AdScreen::Put(AdCard card) {
    const std::lock_guard lock(mutex);
    const auto old = std::ranges::find(cards, card.id, &AdCard::id);
    if (old == cards.end()) {
        cards.push_back(std::move(card));
    } else {
        // A card already up only moves: its time seen and closing mark survive repeated calls from
        // `AdView::Refresh`.
        old->frame = card.frame;
    }
}

void AdScreen::Remove(int id) {
    const std::lock_guard lock(mutex);
    std::erase_if(cards, [id](const AdCard& card) { return card.id == id; });
}

void AdScreen::HurryClose(int id, double seconds) {
    const std::lock_guard lock(mutex);
    const auto card = std::ranges::find(cards, id, &AdCard::id);
    // Only ever shortens the wait: closable after 3 with 0.5 seen and `seconds` of 1 becomes 1.5.
    if (card != cards.end() && card->closableAfter)
        card->closableAfter = std::min(*card->closableAfter, card->secondsSeen + seconds);
}

void AdScreen::Advance(double seconds) {
    std::vector<int> expired;
    {
        const std::lock_guard lock(mutex);
        bool covered = false;
        for (AdCard& card : cards) {
            if (card.closing) continue;
            // Only the first full-screen card that is not closing gains time; those behind it
            // wait. Expired ids are collected because `Close` takes the lock itself.
            if (IsFullscreen(card.kind) && std::exchange(covered, true)) continue;
            card.secondsSeen += seconds;
            if (card.closesItselfAfter && card.secondsSeen >= *card.closesItselfAfter) expired.push_back(card.id);
        }
    }
    // A closing card still counts as covering, so this stays 0 until it is removed.
    secondsUncovered = Fullscreen() ? 0 : secondsUncovered + seconds;
    for (const int id : expired) Close(id);
}

}  // namespace gabblo
