#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/flow/Tween.h"
#include "engine/ui/Label.h"

namespace gabblo::Tandrex::Framework::Helper {

using Random::Shuffle;

struct WeightedValue {
    float value;
    float weight;
};

/// The value of a random entry, truncated. An entry without weight is picked only as the first of a list that has no
/// weight at all. Raises `std::invalid_argument` for an empty list.
int RandomSystem(std::span<const WeightedValue> entries);

/// True for `rate` draws in 100, or in 1000.
bool RandomResult_100Percent(int rate);
bool RandomResult_1000(int rate);

/// In any direction, between the two distances from the origin.
Vec2 GetRandomPos(float innerRadius, float outerRadius);
Vec3 GetRandomPos3D(float innerRadius, float outerRadius);

std::string FormatTimer(int seconds);                     ///< 01:02:05, or 02:05 under an hour
std::string FormatTimerChar(int seconds);                 ///< 01h02m05s, or 02m05s
std::string FormatTimerChar_ToMinutes(int seconds);       ///< 01h02m, or 02m
std::string FormatTimerChar_HourAndMinutes(int seconds);  ///< 00h02m
std::string FormatTimer_ToDay(int seconds);               ///< 01d:01h

// Whole seconds, truncated.
int GetSecondFromTime(std::chrono::system_clock::time_point earlier, std::chrono::system_clock::time_point later);
int GetSecondFromTimeSpan(std::chrono::system_clock::duration span);
std::chrono::seconds GetTimeSpanFromSecond(int seconds);

/// Seconds until midnight.
int GetTheRestOfTheDay(std::chrono::local_seconds time);

/// The weekday, 0 to 6, on which the month of that day began.
int GetStartDayInWeek(int dayOfMonth, int weekday);

gabblo::Wait Wait(float seconds);
gabblo::Wait WaitRealTime(float seconds);

/// Every character but an ASCII letter or digit becomes "-".
std::string RemoveSpecialCharacter(std::string_view text);

/// Types `text` into the label. An empty text changes nothing.
Tween DoText(Label& label, std::string_view text, float secondsPerCharacter, bool ignoreTimeScale);

/// The base-100 digits, most significant first; none for 0 or less.
std::vector<int> SplitNumber2(int number);

/// The decimal places of a gem code.
struct Gem {
    int type, status, right, bottom;
    bool operator==(const Gem&) const = default;
};
Gem GemDetail(int code);

Quat GetQuaternionFromDirection(Vec3 from, Vec3 to);

/// Every descendant, depth first. `parent` may be null.
std::vector<Object*> GetAllTransforms(const Object* parent);

}  // namespace gabblo::Tandrex::Framework::Helper
