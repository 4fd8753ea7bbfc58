/*
 * Plays the game as a person would, by tapping paths in the interface and running frames until a
 * condition holds. Every wait goes through WaitUntil, which throws when the time is up. A
 * subscription made in the constructor notes the commands RoomClient raises in `pushes`, with the
 * time of each; Received and LastPush search that record, while Sent searches the requests kept by
 * the fake connections. Open has to come before CreateRoom and StartDuel, because both begin with
 * a tap on the home screen.
 */
#include "online/OnlineHost.h"

#include <gtest/gtest.h>

#include "core/save/GameProgress.h"
#include "core/save/LogicAPI.h"
#include "desktop/standins/StandIns.h"
#include "engine/scene/Scenes.h"
#include "match/result/RankingItem.h"
#include "online/OnlineMatchContext.h"
#include "online/OnlineProfile.h"
#include "online/RoomClient.h"
#include "online/play/OnlineGameManager.h"
#include "protocol/OnlinePayload.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

// `listening` is declared after `pushes`, so the vector exists before the first command can arrive
// and is destroyed after the subscription.
OnlineHost::OnlineHost()
    : listening(RoomClient::CommandReceived.Subscribe([this](RoomCommand command, const Json& data) {
          pushes.push_back({command, data, clock.seconds});
      })) {
    LogicAPI::SetPlayerName("Mia");
    LogicAPI::MarkTutorialCompleted("home_challenge");
    // Both levels are derived from the constant, so the player stays right at the unlock level
    // when that constant changes.
    LogicAPI::SetLastPlayedLevel(GameProgress::FeatureUnlockLevel - 1);
    LogicAPI::UnlockLevel(GameProgress::FeatureUnlockLevel);
}

void OnlineHost::Open() {
    Boot();
    WaitFor("CustomRoom");
}

// `seats` becomes the last part of a button's path, so it has to be a number the settings popup
// offers.
std::string OnlineHost::CreateRoom(int seats) {
    Tap("CustomRoom");
    Tap("PopupCustomRoom/Create");
    Tap("PopupRoomSettings/Players/" + std::to_string(seats));
    Tap("PopupRoomSettings/Create");
    // The code is read only once the host's own seat shows, since value() throws while there is no
    // room.
    WaitFor("PopupLobby/Seat0/Player");
    return RoomClient::RoomCode().value();
}

void OnlineHost::StartDuel(RoomPlayer& guest) {
    guest.Join(CreateRoom(2));
    guest.SetReady();
    // The guest's readiness has to travel through the server to the lobby before the button is
    // enabled.
    WaitUntil([&] { return CanPress("PopupLobby/Start"); }, "Start cannot be pressed.");
    Tap("PopupLobby/Start");
    WaitForScene("OnlinePlay");
    Speak();
}

// CanTap is asked first, so Find's result is dereferenced only for something a tap would reach; an
// object without an EasyButton gives false.
bool OnlineHost::CanPress(const std::string& path) const {
    const EasyButton* button = CanTap(path) ? Find(path)->Get<EasyButton>() : nullptr;
    return button && !button->Disable();
}

void OnlineHost::ExpectBackHome() {
    WaitForScene("Menu");
    // The scene may be active while something still covers its buttons, so being in Menu is not
    // enough.
    WaitUntil([&] { return CanTap("CustomRoom"); }, "The home screen cannot be used.");
    EXPECT_FALSE(RoomClient::HasSession() || OnlineMatchContext::HasMatch());
}

void OnlineHost::Speak(MatchDriver::Voice voice) {
    // The match is looked up again for each take, so one call serves all later rounds and matches.
    // Without a match, Imitate is given a null sample.
    microphone.player = [voice] {
        const OnlineGameManager* match = OnlineGameManager::Instance();
        return MatchDriver::Imitate(match ? match->CurrentSample() : nullptr, voice);
    };
}

void OnlineHost::PlayToResult(MatchDriver::Voice voice) {
    Speak(voice);
    AdScreen& ads = Services().screen;
    // An ad can open at any point of the match, so the condition closes it each time it is polled.
    // The limit of 900 seconds replaces the usual 120 because a whole match has to fit.
    WaitUntil(
        [&] {
            if (ads.Fullscreen()) ads.CloseFullscreen();
            return Find("PopupResult/Ranking_Item_0") != nullptr;
        },
        "The match did not reach its result screen.", 900);
    // The wait ends as soon as the first row exists; another second passes before a test reads the
    // ranking or taps.
    RunFor(1);
}

// Throwing ends the test at the step that failed, also from within helpers that return a value,
// where a gtest ASSERT cannot be used.
void OnlineHost::WaitUntil(const std::function<bool()>& condition, const std::string& failure, float seconds) {
    if (!RunUntil(condition, seconds)) throw std::runtime_error(failure);
}

void OnlineHost::WaitFor(const std::string& path) {
    WaitUntil([&] { return Find(path); }, path + " did not show.");
}

void OnlineHost::WaitForText(const std::string& text) {
    WaitUntil([&] { return Shows(text); }, '"' + text + "\" did not show.");
}

// A push without a round counts as round 0. With a push at 12.0 s and `secondsAgo` 3, the answer
// turns true at 15.0 s. The record is never cleared, so rounds of an earlier match in the same
// test count too.
bool OnlineHost::Received(RoomCommand command, int round, double secondsAgo) const {
    return std::ranges::any_of(pushes, [&](const Push& push) {
        return push.command == command && OnlinePayload::GetInt(push.data, "round", 0) == round &&
               clock.seconds - push.at >= secondsAgo;
    });
}

bool OnlineHost::Sent(RoomCommand command, int round) const {
    return std::ranges::any_of(network.Connections(), [&](const FakeConnection* connection) {
        return std::ranges::any_of(connection->Requests(), [&](const FakeConnection::Request& request) {
            return request.command == command && OnlinePayload::GetInt(request.data, "round", 0) == round;
        });
    });
}

// Searches from the newest push back. Without a match the result is a JSON null, which callers
// test with is_null().
Json OnlineHost::LastPush(RoomCommand command) const {
    for (auto push = pushes.rbegin(); push != pushes.rend(); ++push) {
        if (push->command == command) return push->data;
    }
    return nullptr;
}

int OnlineHost::CountEvents(const std::string& name) const {
    const auto events = Services().analytics.events.All();
    return static_cast<int>(std::ranges::count(events, name, &AnalyticsStandIn::LoggedEvent::name));
}

OnlineHost::RankedRows OnlineHost::Ranking() const {
    RankedRows rows;
    // Rows are numbered from 0 without gaps, so the first missing number ends the list. Scores
    // must be shown as plain digits for stoi.
    for (int i = 0; const Object* row = Find("PopupResult/Ranking_Item_" + std::to_string(i)); ++i) {
        const RankingItem& item = *row->GetInChildren<RankingItem>();
        rows.emplace_back(item.nameText->text, std::stoi(item.scoreText->text));
    }
    return rows;
}

// Rebuilds the ranking from two messages: names come from the last MatchStart, ranks and totals
// from the last MatchResult, joined by seat number.
OnlineHost::RankedRows OnlineHost::RankingOf(const RoomPlayer& guest) {
    using namespace OnlinePayload;
    const Json result = guest.Last(RoomCommand::MatchResult);
    const Json start = guest.Last(RoomCommand::MatchStart);
    std::vector<std::pair<std::pair<int, int>, std::pair<std::string, int>>> seats;
    for (const Json& entry : GetList(start, "seats")) {
        const int seat = GetInt(entry, "seat", -1);
        const std::string name = ToDisplayName(GetString(GetDict(entry, "profile"), "name"));
        seats.push_back({{GetSeatInt(result, "ranks", seat), seat}, {name, GetSeatInt(result, "totals", seat)}});
    }
    // Sorts by rank, then by seat, so equal ranks keep seat order. If seats 0 and 1 have ranks 2
    // and 1, the keys are {2,0} and {1,1}, and seat 1 comes first.
    std::ranges::sort(seats);
    RankedRows ranking;
    for (const auto& [order, row] : seats) ranking.push_back(row);
    return ranking;
}

}  // namespace gabblo
