/*
 * Sends the game's events to the analytics service through one gate, Send, which first asks for
 * the FirebaseManager and then drops the event unless remote configuration is ready. Nothing is
 * queued, so a dropped event is lost.
 */
#include "core/analytics/VoctoAnalytics.h"

#include "base/Log.h"
#include "core/config/FirebaseManager.h"
#include "sdk/AnalyticsService.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

void Send(const char* event, const std::vector<AnalyticsParameter>& parameters, const char* nameInLog = nullptr) {
    VoctoAnalytics::Subscribe();
    const FirebaseManager* firebase = FirebaseManager::Existing();
    if (!firebase || !firebase->IsRemoteConfigReady()) return;
    try {
        Services::Get().analytics.LogEvent(event, parameters);
    } catch (const std::exception& error) {
        // The one-versus-one event is sent as end_level_vs but appears in this log as
        // end_level_1vs1.
        Log::Warning("[VoctoAnalytics] {} thất bại: {}", nameInLog ? nameInLog : event, error.what());
    }
}

std::string LevelName(int level) {
    return fmt::format("level_{}", level);
}

}  // namespace

void VoctoAnalytics::Subscribe() {
    FirebaseManager::Instance();
}

void VoctoAnalytics::LogStartLevel(int level) {
    // Level 7 goes out both as the number 7 and as the name "level_7".
    Send("start_level", {{"level", level}, {"level_name", LevelName(level)}});
}

void VoctoAnalytics::LogEndLevel(int level, int result) {
    Send("end_level", {{"level", level}, {"level_name", LevelName(level)}, {"result", result}});
}

void VoctoAnalytics::LogEndLevelOneVsOne(int level, int result) {
    Send("end_level_vs", {{"vs_name", fmt::format("vs_{}", level)}, {"vs_result", result}}, "end_level_1vs1");
}

void VoctoAnalytics::LogPlain(const char* event) {
    Send(event, {});
}

}  // namespace gabblo
