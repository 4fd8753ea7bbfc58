/*
 * Checks which room and match answers pass as usable, and how an acknowledgement becomes a result
 * code. Match cases are small changes laid over one valid duel, so each shows what decides; the
 * other tests call the readers directly.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "protocol/RoomAnswers.h"

namespace gabblo {
namespace {

using namespace RoomAnswers;

// Takes Json rather than int so that a case can seat somebody at a text.
Json Seats(std::initializer_list<Json> numbers) {
    Json seats = Json::array();
    for (const Json& number : numbers) seats.push_back({{"seat", number}, {"profile", {{"name", "x"}}}});
    return seats;
}

TEST(RoomAnswers, AMatchNeedsACodeRoundsItCanPlayAndDistinctSeatsWithOurOwn) {
    const Json duel{{"code", "ABC123"}, {"rounds", 3}, {"mySeat", 1}, {"seats", Seats({0, 1})}};
    // Seats run from 0 to 3, and 0 and 6 rounds lie just outside the range. A null count of rounds
    // is allowed, a null code or own seat is not. The list 3, 2, 1, 0, 0 is playable although 0
    // repeats in fifth place, whereas 0, 1, 1 is not. Mode pvp demands exactly two seats.
    const struct {
        Json changes;
        bool playable;
    } cases[] = {
        {Json::object(), true},
        {{{"rounds", nullptr}}, true},
        {{{"rounds", "5"}, {"mySeat", 1.2}}, true},
        {{{"seats", Seats({1})}}, true},
        {{{"seats", Seats({3, 2, 1, 0, 0})}}, true},
        {{{"rounds", 1e9}}, false},
        {{{"rounds", -1}}, false},
        {{{"rounds", 0}}, false},
        {{{"rounds", 6}}, false},
        {{{"code", nullptr}}, false},
        {{{"code", 123456}}, false},
        {{{"code", ""}}, false},
        {{{"mySeat", 2}}, false},
        {{{"mySeat", nullptr}}, false},
        {{{"seats", Seats({0, 1, 1})}}, false},
        {{{"seats", Seats({1, 4})}}, false},
        {{{"seats", Seats({1, -1})}}, false},
        {{{"seats", Seats({1, "x"})}}, false},
        {{{"seats", Seats({0, 2, 3, 4, 1})}}, false},
        {{{"seats", "many"}}, false},
        {{{"mode", "pvp"}}, true},
        {{{"mode", "pvp"}, {"seats", Seats({3, 1})}}, true},
        {{{"mode", "pvp"}, {"seats", Seats({1})}}, false},
        {{{"mode", "pvp"}, {"seats", Seats({0, 1, 2, 3})}}, false},
        {{{"mode", "pvp"}, {"seats", Seats({0, 1, 2})}}, false},
        {{{"mode", "room"}, {"seats", Seats({0, 1, 2, 3})}}, true},
    };
    for (const auto& [changes, playable] : cases) {
        Json data = duel;
        // Whole top-level keys are replaced, so new seats displace the old list, and a null is
        // stored rather than removing its key.
        data.update(changes);
        EXPECT_EQ(IsPlayableMatch(data), playable) << changes;
    }
}

TEST(RoomAnswers, OnlyTheAnswersThatLeadSomewhereAreRead) {
    EXPECT_TRUE(IsUsableAnswer(RoomCommand::SetReady, nullptr, nullptr));
    EXPECT_TRUE(IsUsableAnswer(RoomCommand::CreateRoom, nullptr, {{"code", "ABC123"}, {"seat", "0"}}));
    EXPECT_FALSE(IsUsableAnswer(RoomCommand::CreateRoom, nullptr, {{"code", 12345}, {"seat", 0}}));
    EXPECT_FALSE(IsUsableAnswer(RoomCommand::CreateRoom, nullptr, {{"code", "ABC123"}}));
}

TEST(RoomAnswers, ResultsOutsideWhatAServerSendsAreARefusal) {
    // Even 99 is kept as it came, but a missing or negative code, or one too large for an int such
    // as 1e10, becomes BadRequest.
    const std::pair<Json, RoomError> cases[] = {
        {{{"err", 0}}, RoomError::Ok},
        {{{"err", "16"}}, RoomError::NotAllReady},
        {{{"err", 99}}, RoomError{99}},
        {Json::object(), RoomError::BadRequest},
        {{{"err", -1}}, RoomError::BadRequest},
        {{{"err", -4}}, RoomError::BadRequest},
        {{{"err", -2147483648}}, RoomError::BadRequest},
        {{{"err", 1e10}}, RoomError::BadRequest},
    };
    for (const auto& [ack, result] : cases) EXPECT_EQ(ReadResult(ack), result) << ack;
}

}  // namespace
}  // namespace gabblo
