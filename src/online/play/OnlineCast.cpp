/*
 * Joins the match's seats to the characters and HUD rows that stand for them. SetUp fixes the
 * order once, by seat number without the player's own, and from then on one row index serves
 * `others`, `bots` and the HUD. Presence, totals and ranking are later laid over that order from
 * server data.
 */
#include "online/play/OnlineCast.h"

#include <algorithm>

#include <fmt/core.h>

#include "online/OnlineMatchContext.h"
#include "online/OnlineProfile.h"

namespace gabblo {

using namespace OnlinePayload;
using Context = OnlineMatchContext;

const OnlineSeat& OnlineCast::FindSeat(int seat) {
    if (const OnlineSeat* found = Context::FindSeat(seat)) return *found;
    // During SetUp this reaches OnStart, which gives the match up.
    throw std::runtime_error(fmt::format("[OnlinePlay] Thiếu ghế {}", seat));
}

void OnlineCast::SetUp() {
    std::vector<OnlineSeat> seats = Context::Seats();
    std::erase_if(seats, [](const OnlineSeat& seat) { return seat.seat == Context::MySeat(); });
    // Fixes the rows: with the player in seat 1, seats 0, 2 and 3 become rows 0, 1 and 2.
    std::ranges::sort(seats, {}, &OnlineSeat::seat);

    steps->playerMovement->SetSpawnPoint(&botSpawner->GetSeatPoint(Context::MySeat()));
    bots = botSpawner->Spawn(seats, *avatarDatabase);
    // Moved only after Spawn has read it, and before the presence step, which finds its rows here.
    others = std::move(seats);
    SetUpHud();
    ApplyPresenceOfSnapshot();
}

void OnlineCast::SetUpHud() const {
    gameUIManager->Initialize(botSpawner->SpawnedBots());
    gameUIManager->SetPlayerAvatar(PlayerAvatar());
    gameUIManager->SetPlayerName(FindSeat(Context::MySeat()).name);
    gameUIManager->SetTopic(ToDisplayText(Context::TopicId()));
    gameUIManager->UpdateRound(1, Context::Rounds());
}

Sprite OnlineCast::PlayerAvatar() const {
    return ResolveAvatar(*avatarDatabase, FindSeat(Context::MySeat()).characterId);
}

void OnlineCast::BindVersusBanner() const {
    // Only the first opponent is shown; with none, the banner gets an empty name and no avatar.
    const Opponent* rival = bots.empty() ? nullptr : bots.front().Get();
    steps->versusIntro->Bind(FindSeat(Context::MySeat()).name, PlayerAvatar(), rival ? rival->DisplayName() : "",
                             rival ? rival->Avatar() : nullptr);
}

int OnlineCast::RowOf(int seat) const {
    const auto found = std::ranges::find(others, seat, &OnlineSeat::seat);
    return found == others.end() ? -1 : static_cast<int>(found - others.begin());
}

void OnlineCast::SetOpponentsEnabled(bool enabled) const {
    for (OnlineBotController* bot : bots) bot->SetEnabled(enabled);
}

void OnlineCast::SetConnected(int seat, bool connected) {
    const int row = RowOf(seat);
    // The player's own seat ends here too, which lets ApplyPresenceOfSnapshot pass every seat.
    if (row < 0) return;

    if (connected) {
        disconnectedSeats.erase(seat);
    } else {
        disconnectedSeats.insert(seat);
    }
    // Comes after the set has changed, since ShownName reads it: "Ace" turns into "BOT_Ace" and
    // back.
    bots[row]->SetDisplayName(ShownName(others[row]));
    connected ? gameUIManager->MarkReconnected(row) : gameUIManager->MarkDisconnected(row);
    // A banner that is already up is bound again to take the new name.
    if (steps->versusIntro->Owner().IsActiveSelf()) BindVersusBanner();
}

void OnlineCast::ApplyPresenceOfSnapshot() {
    // Connected seats are passed as well, so marks from before a reconnect are taken off.
    for (const OnlineSeat& seat : Context::Seats()) SetConnected(seat.seat, seat.connected);
}

std::string OnlineCast::ShownName(const OnlineSeat& seat) const {
    return disconnectedSeats.contains(seat.seat) ? "BOT_" + seat.name : seat.name;
}

void OnlineCast::ApplyTotals(const Json& data) const {
    std::vector<int> botTotals;
    botTotals.reserve(others.size());
    // Follows `others`, so each total lands on its own HUD row; the player's goes separately.
    for (const OnlineSeat& seat : others) botTotals.push_back(GetSeatInt(data, "totals", seat.seat));
    gameUIManager->SetTotals(GetSeatInt(data, "totals", Context::MySeat()), botTotals);
}

std::vector<RankingEntry> OnlineCast::BuildRanking(const Json& matchResult) const {
    std::vector<OnlineSeat> seats = Context::Seats();
    std::ranges::sort(seats, {}, [&](const OnlineSeat& seat) {
        // The seat number settles equal ranks: if seats 3 and 0 both rank 1, seat 0 comes first.
        return std::pair(GetSeatInt(matchResult, "ranks", seat.seat), seat.seat);
    });

    std::vector<RankingEntry> ranking;
    ranking.reserve(seats.size());
    for (const OnlineSeat& seat : seats) {
        // A player who is away at the end keeps the "BOT_" name here.
        ranking.push_back({.DisplayName = ShownName(seat),
                           .Score = GetSeatInt(matchResult, "totals", seat.seat),
                           .IsPlayer = seat.seat == Context::MySeat(),
                           .Avatar = ResolveAvatar(*avatarDatabase, seat.characterId)});
    }
    return ranking;
}

}  // namespace gabblo
