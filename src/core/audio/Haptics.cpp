/*
 * Vibrates the device on request, dropping requests that the saved switch forbids or that follow
 * the last accepted one too closely.
 */
#include "core/audio/Haptics.h"

#include "core/save/GameSettings.h"
#include "engine/Engine.h"
#include "engine/flow/Time.h"

namespace gabblo {
namespace {

constexpr double longAgo = -999;
double lastPlayTime = longAgo;

}  // namespace

bool Haptics::Enabled() {
    return GameSettings::HapticsEnabled();
}

void Haptics::SetEnabled(bool enabled) {
    GameSettings::SetHapticsEnabled(enabled);
}

void Haptics::Play() {
    if (!Enabled() || Time::Unscaled() - lastPlayTime < MinInterval) return;
    // A refused request does not move this time: of requests at 0.00, 0.03 and 0.06 seconds, the
    // first and third vibrate.
    lastPlayTime = Time::Unscaled();
    Engine::GetPlatform().Vibrate();
}

void Haptics::ResetStatics() {
    lastPlayTime = longAgo;
}

}  // namespace gabblo
