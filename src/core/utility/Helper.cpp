/*
 * Collects independent helpers for random draws, time texts, calendar sums, typed-out labels,
 * number splitting and object trees. They keep no state of their own between calls. The time
 * formatters share `ClockTime` for splitting seconds and build on one another, so a change to a
 * short form also shows in the longer ones.
 */
#include "core/utility/Helper.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Text.h"

namespace gabblo::Tandrex::Framework::Helper {

namespace {

constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;

// Splits seconds into parts: 3725 gives 1, 2 and 5. Hours are not wrapped at 24, so 90000 gives 25
// hours.
struct ClockTime {
    explicit ClockTime(int seconds) : h(seconds / secondsPerHour), m(seconds % secondsPerHour / 60), s(seconds % 60) {}

    int h, m, s;
};

}  // namespace

int RandomSystem(std::span<const WeightedValue> entries) {
    if (entries.empty()) throw std::invalid_argument("RandomSystem needs at least one entry.");
    const WeightedValue* picked = &entries.front();
    float total = 0;
    // Each entry takes over with its share of the weight so far, so rounding can never land on a weightless one.
    for (const WeightedValue& entry : entries) {
        // Written as a negation so that a NaN weight is skipped too; it would otherwise spoil the
        // total.
        if (!(entry.weight > 0)) continue;
        total += entry.weight;
        // With weights 1 and 3, the first entry is taken at 1/1 and the second replaces it with a
        // chance of 3/4, which leaves the first 1/4.
        if (Random::Value() < entry.weight / total) picked = &entry;
    }
    // Cutting the fraction first keeps the rounding from moving the value: 2.9 gives 2 and -2.9
    // gives -2.
    return RoundToInt(std::trunc(picked->value));
}

bool RandomResult_100Percent(int rate) {
    // A rate of 30 accepts the draws 0 to 29; 0 accepts none and 100 accepts them all.
    return Random::Range(0, 100) < rate;
}

bool RandomResult_1000(int rate) {
    return Random::Range(0, 1000) < rate;
}

Vec2 GetRandomPos(float innerRadius, float outerRadius) {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * Random::Range(innerRadius, outerRadius);
}

Vec3 GetRandomPos3D(float innerRadius, float outerRadius) {
    // A statement of its own fixes the order of the draws, which C++ leaves open between the
    // operands of one expression.
    const Vec3 direction = RandomDirection();
    return direction * Random::Range(innerRadius, outerRadius);
}

std::string FormatTimer(int seconds) {
    const auto [h, m, s] = ClockTime(seconds);
    return h != 0 ? fmt::format("{:02}:{:02}:{:02}", h, m, s) : fmt::format("{:02}:{:02}", m, s);
}

std::string FormatTimerChar(int seconds) {
    // For 3725 the first part gives "01h02m" and the seconds add "05s".
    return fmt::format("{}{:02}s", FormatTimerChar_ToMinutes(seconds), ClockTime(seconds).s);
}

std::string FormatTimerChar_ToMinutes(int seconds) {
    const ClockTime time(seconds);
    return time.h != 0 ? FormatTimerChar_HourAndMinutes(seconds) : fmt::format("{:02}m", time.m);
}

std::string FormatTimerChar_HourAndMinutes(int seconds) {
    const ClockTime time(seconds);
    return fmt::format("{:02}h{:02}m", time.h, time.m);
}

std::string FormatTimer_ToDay(int seconds) {
    // 90000 seconds are 1 day with 3600 left over, which gives "01d:01h".
    return fmt::format("{:02}d:{:02}h", seconds / secondsPerDay, ClockTime(seconds % secondsPerDay).h);
}

int GetSecondFromTime(std::chrono::system_clock::time_point earlier, std::chrono::system_clock::time_point later) {
    return GetSecondFromTimeSpan(later - earlier);
}

int GetSecondFromTimeSpan(std::chrono::system_clock::duration span) {
    // The cast drops the fraction towards zero, so -1.5 seconds gives -1; spans too long for an
    // int stop at its limits.
    return SaturateToInt(std::chrono::duration_cast<std::chrono::seconds>(span).count());
}

std::chrono::seconds GetTimeSpanFromSecond(int seconds) {
    return std::chrono::seconds(seconds);
}

int GetTheRestOfTheDay(std::chrono::local_seconds time) {
    // Flooring to days finds the last midnight. The result runs from 86400 at midnight itself down
    // to 1 at 23:59:59, so it is never 0.
    return secondsPerDay - GetSecondFromTimeSpan(time - std::chrono::floor<std::chrono::days>(time));
}

int GetStartDayInWeek(int dayOfMonth, int weekday) {
    // Whole weeks do not change the weekday. For the 17th on weekday 3, 16 days back leave 2, and
    // 3 - 2 gives weekday 1. Days below 1 count as the 1st.
    const int daysBack = (std::max(dayOfMonth, 1) - 1) % 7;
    // Adding 7 keeps the remainder from going negative: weekday 1 with 2 days back gives 6.
    // `weekday` must be 0 to 6.
    return (weekday - daysBack + 7) % 7;
}

// The type needs its namespace because this function's own name hides it here.
gabblo::Wait Wait(float seconds) {
    return Seconds(seconds);
}

gabblo::Wait WaitRealTime(float seconds) {
    return RealSeconds(seconds);
}

std::string RemoveSpecialCharacter(std::string_view text) {
    std::string plain;
    // Works on decoded characters and not bytes, so a letter stored in several bytes becomes one
    // "-".
    for (const char32_t c : Text::Decode(text)) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        plain += kept ? static_cast<char>(c) : '-';
    }
    return plain;
}

Tween DoText(Label& label, std::string_view text, float secondsPerCharacter, bool ignoreTimeScale) {
    if (text.empty()) return {};
    const auto length = static_cast<float>(Text::Characters(text).size());
    // The text is copied because the view may end before the tween does. The label is held by
    // reference and must outlast the tween.
    const auto type = [&label, length, whole = std::string(text)](float t) {
        label.text = Text::Truncate(whole, RoundToInt(length * t));
    };
    // Clears the label at once, so the old text does not stay until the tween's first step.
    type(0);
    return Tweens::Progress(label.Owner(), length * secondsPerCharacter, type).Unscaled(ignoreTimeScale);
}

std::vector<int> SplitNumber2(int number) {
    std::vector<int> groups;
    // Takes the lowest two digits each round and puts them in front: 12345 gives 45, 23 and 1,
    // stored as 1, 23, 45.
    for (; number > 0; number /= 100) groups.insert(groups.begin(), number % 100);
    return groups;
}

Gem GemDetail(int code) {
    // Code 2314 gives type 2, status 3, right 1 and bottom 4. Type takes everything above the
    // hundreds, so it can exceed 9.
    return {.type = code / 1000, .status = code % 1000 / 100, .right = code % 100 / 10, .bottom = code % 10};
}

Quat GetQuaternionFromDirection(Vec3 from, Vec3 to) {
    return LookRotation(to - from);
}

std::vector<Object*> GetAllTransforms(const Object* parent) {
    std::vector<Object*> all;
    if (!parent) return all;
    parent->ForEachChild([&all](Object& child) {
        // Adding the child before its own descendants gives the depth-first order. The parent
        // itself is not in the list, and the pointers do not own their objects.
        all.push_back(&child);
        std::ranges::copy(GetAllTransforms(&child), std::back_inserter(all));
    });
    return all;
}

}  // namespace gabblo::Tandrex::Framework::Helper
