#pragma once

#include <chrono>

#include "base/Action.h"
#include "core/Singleton.h"
#include "core/save/GameData.h"

namespace gabblo {

/// The framework's saved state, loaded on creation. Changes reach the disk on pause, loss of focus, quit and
/// `OnSaveData`. Main thread only.
class DataManager : public Tandrex::Framework::SingletonDontDestroy<DataManager> {
public:
    static constexpr char dataKey[] = "dataKey";

    /// Where a saved text that could not be read is kept.
    static constexpr char unreadableDataKey[] = "dataKey.unreadable";

    /// Called at the start of every save.
    Action OnSave;

    gabblo::DayPrefs& DayPrefs() { return gameData.dayPrefs; }
    gabblo::RemotePrefs& RemotePrefs() { return gameData.remotePrefs; }
    gabblo::GamePlayPref& GamePlayPref() { return gameData.gamePlayPref; }
    gabblo::IAPPref& IAPPref() { return gameData.iapPref; }

    void LoadData();

    /// True when the data is on disk.
    bool OnSaveData();

    static std::chrono::system_clock::time_point GetTimeNow();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    GameData gameData;
};

}  // namespace gabblo
