/*
 * Keeps the saved state in memory, loading it from one JSON text in `Prefs` and writing it back
 * whenever the application may be about to stop.
 */
#include "core/save/DataManager.h"

#include "base/Log.h"
#include "engine/flow/Time.h"
#include "engine/platform/Prefs.h"

namespace gabblo {

void DataManager::OnCreate() {
    SingletonDontDestroy::OnCreate();
    if (IsInstance()) LoadData();
}

void DataManager::LoadData() {
    const std::string text = Prefs::GetString(dataKey);
    const std::optional<GameData> saved = GameData::FromJson(text);
    // An empty text just means that nothing was saved yet. Anything else unreadable is copied
    // aside, because the next save overwrites `dataKey`.
    if (!saved && !text.empty()) {
        Log::Warning("[DataManager] The saved data cannot be read; it is kept under \"{}\".", unreadableDataKey);
        Prefs::SetString(unreadableDataKey, text);
    }
    gameData = saved.value_or(GameData{});
    gameData.dayPrefs.OnLoad(GetTimeNow());
}

bool DataManager::OnSaveData() {
    // A second copy, on its way out, holds nothing worth saving.
    if (!IsInstance()) return false;
    // Runs before `ToJson`, so that changes made by its handlers are part of this save.
    Invoke(OnSave);
    Prefs::SetString(dataKey, gameData.ToJson());
    return Prefs::Save();
}

std::chrono::system_clock::time_point DataManager::GetTimeNow() {
    return Time::WallClock();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) OnSaveData();
}

void DataManager::OnApplicationFocus(bool focused) {
    if (!focused) OnSaveData();
}

void DataManager::OnApplicationQuit() {
    OnSaveData();
}

}  // namespace gabblo
