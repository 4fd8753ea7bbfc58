#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Numbers.h"

// The framework's saved sections. Field names are the keys of the saved JSON.
namespace gabblo {

struct DayPrefs {
    /// The last day rollover: 100 ns ticks since 0001-01-01 UTC, with the top bit set. 0 means unset.
    std::int64_t firstTimeOpenApp = 0;
    int day = 0;
    std::string dayToString;
    bool firstOpenApp = true;

    /// True once.
    bool IsFirstOpenApp() { return std::exchange(firstOpenApp, false); }

    /// Counts a day when the local date has moved on.
    void OnLoad(std::chrono::system_clock::time_point now);
};

/// Reserved.
struct RemotePrefs {};

/// The numbers run from 0 to 1.
struct GamePlayPref {
    float volumeSFX = 1;
    float volumeBGM = 1;
    float sensitivity = 1;
    bool isVibrationOn = true;

    float GetVolumeSFX() const { return volumeSFX; }
    float GetVolumeBGM() const { return volumeBGM; }
    float GetSensitivity() const { return sensitivity; }
    bool IsVibrationOn() const { return isVibrationOn; }

    void SetVolumeSFX(float value) { volumeSFX = Clamp01(value); }
    void SetVolumeBGM(float value) { volumeBGM = Clamp01(value); }
    void SetSensitivity(float value) { sensitivity = Clamp01(value); }
    void SetVibration(bool on) { isVibrationOn = on; }
};

class IAPPref {
public:
    bool IsRemoveAds() const { return isRemoveAds; }

    /// In memory only, until `DataManager::OnSaveData`. Nothing takes it back.
    void MarkRemovedAd() { isRemoveAds = true; }

private:
    bool isRemoveAds = false;
};

struct GameData {
    DayPrefs dayPrefs;
    RemotePrefs remotePrefs;
    GamePlayPref gamePlayPref;
    IAPPref iapPref;

    /// None unless `text` is a JSON object. What is missing from it, or of another type, keeps its default.
    static std::optional<GameData> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace gabblo
