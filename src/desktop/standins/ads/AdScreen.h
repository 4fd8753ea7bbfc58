#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "desktop/standins/ads/AdCard.h"

namespace gabblo {

/// The test ads that lie over the game. Full-screen ones queue up: a later one waits beneath the one before it.
/// Callable from any thread.
class AdScreen {
public:
    /// Oldest first.
    std::vector<AdCard> Cards() const;
    std::optional<AdCard> Find(AdKind kind) const;

    /// The full-screen ad that the player sees.
    std::optional<AdCard> Fullscreen() const;

    /// Whether a full-screen ad is up or went a moment ago.
    bool IsOrWasJustCovered() const { return secondsUncovered < 1; }

    // What the player does. `Close` does not wait for the close button.
    void Click(int id) const;
    void Close(int id);
    void CloseFullscreen();

    // For the networks. A card is given its id before it is put up, so that its callbacks can name it.
    int NewId() { return ++lastId; }
    void Put(AdCard card);
    std::optional<AdCard> Get(int id) const;
    void Remove(int id);

    /// Lets the player close the card within `seconds` from now.
    void HurryClose(int id, double seconds);

    /// Once per frame.
    void Advance(double seconds);

    std::atomic<float> density = 2;  ///< pixels per dp
    std::atomic<int> widthDp = 960;

private:
    template <class Matches>
    std::optional<AdCard> First(Matches matches) const;

    std::atomic<int> lastId = 0;
    std::atomic<double> secondsUncovered = 1;
    mutable std::mutex mutex;
    std::vector<AdCard> cards;
};

}  // namespace gabblo
