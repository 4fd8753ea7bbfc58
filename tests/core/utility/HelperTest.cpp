/*
 * Checks the general helpers: weighted and percentage chances, time and text formatting, number
 * splitting, vector comparison and rounding, typed-out text and waiting for a callback. Most are
 * plain functions compared with fixed results. The last two need a host, because they progress
 * only as it steps.
 */
#include <map>

#include <gmock/gmock.h>

#include "core/utility/Helper.h"
#include "core/utility/Vector3Extension.h"
#include "core/utility/WaitForCallback.h"
#include "engine/flow/Time.h"
#include "host/TestHost.h"

namespace gabblo {
namespace {

using namespace Tandrex::Framework;
using namespace std::chrono;
using testing::ElementsAre;
using testing::Key;

TEST(HelperTest, ChancesAreWhatTheySay) {
    // A fixed seed makes the counts repeatable, so the tolerances below cannot fail by chance from
    // run to run.
    Random::Seed(1);
    // Pairs of value and weight. The weights add up to 4, so 9 is drawn in a quarter of the cases,
    // about 25,000 of 100,000. Entries of weight 0 stand first, in the middle and last, and must
    // not be drawn at any of these places; 9.9 is cut to 9.
    const Helper::WeightedValue entries[] = {{7, 0}, {9.9f, 1}, {4, 0}, {2, 3}, {5, 0}};
    std::map<int, int> picks;
    int never = 0, percent = 0, perMille = 0;
    for (int i = 0; i < 100'000; ++i) {
        ++picks[Helper::RandomSystem(entries)];
        never += Helper::RandomResult_100Percent(0) || Helper::RandomResult_1000(0);
        percent += Helper::RandomResult_100Percent(99);
        perMille += Helper::RandomResult_1000(1);
    }
    EXPECT_THAT(picks, ElementsAre(Key(2), Key(9)));
    EXPECT_NEAR(picks[9], 25'000, 700);
    EXPECT_EQ(never, 0);
    EXPECT_NEAR(percent, 99'000, 200);
    EXPECT_NEAR(perMille, 100, 50);

    // With a total weight of 0 the single entry is still returned, whereas an empty list throws.
    EXPECT_EQ(Helper::RandomSystem(std::span(entries, 1)), 7);
    EXPECT_THROW(Helper::RandomSystem({}), std::invalid_argument);
}

TEST(HelperTest, Texts) {
    const std::pair<std::string, const char*> cases[] = {
        {Helper::FormatTimer(59), "00:59"},
        {Helper::FormatTimer(3725), "01:02:05"},
        {Helper::FormatTimerChar(61), "01m01s"},
        {Helper::FormatTimerChar(3600), "01h00m00s"},
        {Helper::FormatTimerChar_ToMinutes(3599), "59m"},
        {Helper::FormatTimerChar_HourAndMinutes(120), "00h02m"},
        {Helper::FormatTimer_ToDay(90000), "01d:01h"},
        {Helper::RemoveSpecialCharacter("a b_C-1é"), "a-b-C-1-"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(HelperTest, Numbers) {
    // Splits from the right into groups of two digits, 1|23|00|67, so the group 00 becomes 0; the
    // number 0 gives no groups.
    EXPECT_THAT(Helper::SplitNumber2(1230067), ElementsAre(1, 23, 0, 67));
    EXPECT_THAT(Helper::SplitNumber2(0), ElementsAre());
    EXPECT_EQ(Helper::GemDetail(12345), (Helper::Gem{12, 3, 4, 5}));
    // Works back from a day to the first of the month: the 8th lies exactly one week later, so
    // weekday 3 stays 3, and one day before weekday 0 wraps to 6.
    EXPECT_EQ(Helper::GetStartDayInWeek(8, 3), 3);
    EXPECT_EQ(Helper::GetStartDayInWeek(2, 0), 6);
    EXPECT_EQ(Helper::GetTheRestOfTheDay(local_days(2025y / 5 / 5)), 86400);
    EXPECT_EQ(Helper::GetTheRestOfTheDay(local_days(2025y / 5 / 5) + 23h), 3600);

    using namespace Vector3Extension;
    // The limit applies to the squared distance, 0.5 * 0.5 = 0.25, and is inclusive.
    EXPECT_TRUE(Compare(Vec3(), Vec3(0.5f, 0, 0), 0.25));
    EXPECT_FALSE(Compare(Vec3(), Vec3(0.5f, 0, 0), 0.24));
    EXPECT_TRUE(InsideCircle(Vec2(3, 4), Vec2(), 5));
    // 0.25 and 0.75 are exact in binary, so these are true ties: by default they go to the even
    // digit.
    EXPECT_EQ(Round(Vec2(0.25f, -0.75f), 1), Vec2(0.2f, -0.8f));
    EXPECT_EQ(Round(Vec2(0.25f, -0.25f), 1, Midpoint::AwayFromZero), Vec2(0.3f, -0.3f));
}

TEST(HelperTest, DoTextTypesWholeCharacters) {
    TestHost host;
    Label& label = World::SceneRoot().AddChild("Label").Add<Label>();
    Time::SetScale(0);
    std::vector<std::string> shown;
    for (const Tween typing = Helper::DoText(label, "é!", 0.2f, true); typing.IsActive(); host.Step()) {
        if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
        // Ends the test if the typing never finishes.
        ASSERT_LT(Time::Frame(), 60);
    }
    EXPECT_THAT(shown, ElementsAre("", "é", "é!"));
}

// Takes the wait by value, so it is kept in the coroutine's frame while suspended; a reference
// could outlive its temporary argument.
Task<> AwaitNumber(WaitForCallback<int> wait, int* result) {
    co_await wait;
    *result = wait.Result();
}

TEST(HelperTest, WaitForCallbackEndsWithTheResult) {
    TestHost host;
    std::function<void(int)> complete;
    int result = 0;
    const Task<> task = AwaitNumber(WaitForCallback<int>([&](auto done) { complete = done; }), &result);
    host.Step(3);
    EXPECT_TRUE(task.IsRunning());
    complete(5);
    host.Step();
    EXPECT_EQ(result, 5);
}

}  // namespace
}  // namespace gabblo
