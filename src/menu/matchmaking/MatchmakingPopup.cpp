/*
 * Plays a timed show of seats filling up around a line-up that is passed in whole. Show hands the
 * FillSeats coroutine to StagedPopup, which runs the found action once the coroutine returns.
 * FillSeats makes the empty cells first, then seats the player and the bots in list order, while
 * the texts and the bar follow the number seated.
 */
#include "menu/matchmaking/MatchmakingPopup.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/audio/VoctoAudio.h"
#include "engine/ui/Layout.h"
#include "match/data/ItemAt.h"
#include "menu/Cells.h"

namespace gabblo {

void MatchmakingPopup::OnCreate() {
    if (!panel) Log::Warning("MatchmakingPopup: chưa gán Panel.");
    StagedPopup::OnCreate();
}

void MatchmakingPopup::Show(Contender player, std::vector<Contender> bots, Action onMatchFound, Action onCancelled) {
    Open(std::move(onMatchFound), std::move(onCancelled));
    cancelButton->SetDisable(false);
    spinner->SetActive(true);
    roomCodeText->text = fmt::format(fmt::runtime(roomCodeFormat), Random::Range(100'000, 1'000'000));
    Play(FillSeats(std::move(player), std::move(bots)));
}

Task<> MatchmakingPopup::FillSeats(Contender player, std::vector<Contender> bots) {
    const int capacity = static_cast<int>(bots.size()) + 1;
    BuildSeats(capacity);
    ShowStatus(0, capacity);
    co_await Pause(searchStartDelay);
    co_await Pause(playerJoinDelay);
    Seat(0, player, capacity);

    // With the default delays and three bots, the waits are 0.55 to 0.8 s, 0.5 to 0.85 s and 0.7
    // to 1.05 s. A single bot is first and last at once, so it takes 0.75 to 1 s.
    for (int seat = 1; seat < capacity; ++seat) {
        const float delay = seat == 1 ? Random::Range(firstBotDelayMin, firstBotDelayMax)
                                      : Random::Range(botJoinDelayMin, botJoinDelayMax);
        co_await Pause(seat == capacity - 1 ? delay + finalBotExtraDelay : delay);
        Seat(seat, bots[seat - 1], capacity);
    }

    statusText->text = matchFoundText;
    // The sequence still runs during the closing hold, but the player can no longer back out of
    // it.
    cancelButton->SetDisable(true);
    spinner->SetActive(false);
    co_await Pause(matchFoundHold);
}

void MatchmakingPopup::BuildSeats(int capacity) {
    DestroyCells(slots);
    if (!slotPrefab || !slotRoot) {
        return Log::Warning("MatchmakingPopup: thiếu Slot Prefab hoặc Slot Root, phòng sẽ không hiện ô nào.");
    }
    if (capacity > maxSlots) {
        Log::Warning("{0}: phòng {1} chỗ vượt Max Slots ({2}), chỉ vẽ {3} ô.", "MatchmakingPopup", capacity, maxSlots,
                     maxSlots);
    }
    slots = BuildCells<LobbySlotItem>(*slotRoot, slotPrefab, "Lobby_Slot_", std::min(capacity, maxSlots));
    for (LobbySlotItem* slot : slots) slot->SetEmpty();
    LayoutGroup::Rebuild(*slotRoot);
    if (safeFit) safeFit->Fit();
}

void MatchmakingPopup::Seat(int index, const Contender& who, int capacity) {
    // A seat beyond maxSlots has no cell and makes no sound, yet the count below still rises: ten
    // seats with eight cells end at 10/10.
    if (const auto* slot = ItemAt(slots, index)) {
        (*slot)->Join(who, index == 0);
        VoctoAudio::PlayUITap();
    }
    ShowStatus(index + 1, capacity);
}

void MatchmakingPopup::ShowStatus(int seated, int capacity) {
    statusText->text = fmt::format(fmt::runtime(searchingFormat), seated, capacity);
    counterText->text = fmt::format(fmt::runtime(counterFormat), seated, capacity);

    progressTween.Kill();
    float& fill = progressFill->fillAmount;
    // Capacity includes the player, so it is at least 1 here. The bar glides forward but jumps
    // back: a new showing at 0/4 drops a full bar straight to 0.
    const float share = static_cast<float>(seated) / static_cast<float>(capacity);
    if (share <= fill) {
        fill = share;
    } else {
        progressTween = Tweens::To(progressFill->Owner(), fill, share, openDuration).Unscaled(useUnscaledTime);
    }
}

}  // namespace gabblo
