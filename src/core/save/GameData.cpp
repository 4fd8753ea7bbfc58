/*
 * Converts the saved state to and from JSON and counts the days on which the game is opened. Times
 * are stored as one 64-bit number, which `EncodeTime` builds and `LocalDate` turns back into a
 * calendar date.
 */
#include "core/save/GameData.h"

#include <ctime>

#include "base/Json.h"

namespace gabblo {
namespace {

using std::chrono::system_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Distance from the zero of the stored scale to 1970, in ticks of 100 ns.
constexpr Ticks unixEpoch{621'355'968'000'000'000};
constexpr std::int64_t localTimeMark = std::numeric_limits<std::int64_t>::min();
// Keeps the low 62 bits, which removes `localTimeMark` (the top bit) before any arithmetic.
constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;

// The mark makes each encoded time negative, so it can never equal the 0 that `OnLoad` takes as
// not set.
std::int64_t EncodeTime(system_clock::time_point time) {
    return (std::chrono::floor<Ticks>(time.time_since_epoch()) + unixEpoch).count() | localTimeMark;
}

std::tm LocalDate(std::int64_t encoded) {
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(Ticks(encoded & ticksMask) - unixEpoch).count();
    std::tm date{};
    // Uses the device's time zone, so a day begins at local midnight.
    localtime_r(&seconds, &date);
    return date;
}

template <class T>
bool Holds(const Json& value) {
    // `bool` is an integral type too, so it has to be tested before the integers.
    if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
    if constexpr (std::is_integral_v<T>) return value.is_number_integer();
    // A floating-point field also accepts a whole number, such as 1 for a volume.
    return std::is_floating_point_v<T> ? value.is_number() : value.is_string();
}

// A missing section or member, or one of another type, leaves the field at its default, so one bad
// entry does not cost the rest of the save.
template <class T>
void Read(const Json& root, const char* section, const char* key, T& field) {
    const auto members = root.find(section);
    if (members == root.end()) return;
    const auto member = members->find(key);
    if (member != members->end() && Holds<T>(*member)) field = member->get<T>();
}

}  // namespace

void DayPrefs::OnLoad(system_clock::time_point now) {
    const std::int64_t encodedNow = EncodeTime(now);
    // On a first start both dates below are then the same, and `day` stays as it is.
    if (firstTimeOpenApp == 0) firstTimeOpenApp = encodedNow;

    const std::tm stored = LocalDate(firstTimeOpenApp);
    const std::tm today = LocalDate(encodedNow);
    if (today.tm_year > stored.tm_year || today.tm_mon > stored.tm_mon || today.tm_mday > stored.tm_mday) {
        // Counts openings on a new date, not the days between: coming back after three days within
        // a month adds 1. The sum is made in 64 bits, so the largest int does not overflow.
        day = SaturateToInt(std::int64_t{day} + 1);
        // Despite its name, the field moves on to the latest opening that was counted, and the
        // next load compares with that.
        firstTimeOpenApp = encodedNow;
    }
}

std::optional<GameData> GameData::FromJson(std::string_view text) {
    const std::optional<Json> root = ParseJson(text);
    if (!root || !root->is_object()) return std::nullopt;

    GameData data;
    Read(*root, "DayPrefs", "firstTimeOpenApp", data.dayPrefs.firstTimeOpenApp);
    Read(*root, "DayPrefs", "day", data.dayPrefs.day);
    Read(*root, "DayPrefs", "dayToString", data.dayPrefs.dayToString);
    Read(*root, "DayPrefs", "firstOpenApp", data.dayPrefs.firstOpenApp);
    Read(*root, "GamePlayPref", "volumeSFX", data.gamePlayPref.volumeSFX);
    Read(*root, "GamePlayPref", "volumeBGM", data.gamePlayPref.volumeBGM);
    Read(*root, "GamePlayPref", "sensitivity", data.gamePlayPref.sensitivity);
    Read(*root, "GamePlayPref", "isVibrationOn", data.gamePlayPref.isVibrationOn);

    // A damaged file must not play at many times full volume.
    for (float* level : {&data.gamePlayPref.volumeSFX, &data.gamePlayPref.volumeBGM, &data.gamePlayPref.sensitivity}) {
        *level = Clamp01(*level);
    }

    bool isRemoveAds = false;
    Read(*root, "IAPPref", "isRemoveAds", isRemoveAds);
    // Only a stored true has an effect; false or a missing entry leaves the default.
    if (isRemoveAds) data.iapPref.MarkRemovedAd();
    return data;
}

std::string GameData::ToJson() const {
    using nlohmann::ordered_json;
    // Section and key names must match those in `FromJson`, or the value is lost on the next load.
    // `RemotePrefs` is written empty and not read back.
    const ordered_json root = {
        {"DayPrefs",
         {{"firstTimeOpenApp", dayPrefs.firstTimeOpenApp},
          {"day", dayPrefs.day},
          {"dayToString", dayPrefs.dayToString},
          {"firstOpenApp", dayPrefs.firstOpenApp}}},
        {"RemotePrefs", ordered_json::object()},
        {"GamePlayPref",
         {{"volumeSFX", gamePlayPref.volumeSFX},
          {"volumeBGM", gamePlayPref.volumeBGM},
          {"sensitivity", gamePlayPref.sensitivity},
          {"isVibrationOn", gamePlayPref.isVibrationOn}}},
        {"IAPPref", {{"isRemoveAds", iapPref.IsRemoveAds()}}},
    };
    return root.dump();
}

}  // namespace gabblo
