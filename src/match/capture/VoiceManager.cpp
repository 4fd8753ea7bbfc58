/*
 * Records a take by polling the capture position every frame, raising a level for each completed
 * bar, and trimming the clip at the end. RecordPlayerVoice checks the conditions and starts
 * Record, which alternates ReportCompleteBars with KeepsFlowing and closes with Finish. The level
 * monitor is a second, looping capture on the same microphone, so a take stops it first. Playback
 * uses a loudness-adjusted clip that is cached for the last take.
 */
#include "match/capture/VoiceManager.h"

#include <cmath>

#include "base/Action.h"
#include "base/Log.h"
#include "engine/audio/Microphone.h"
#include "engine/flow/Time.h"
#include "match/capture/LevelMeter.h"
#include "voice/PlaybackLoudness.h"

namespace gabblo {
namespace {

// How long a take may run past its requested duration while bars are still outstanding.
constexpr float overrunSeconds = 2;
// About 46 ms at 22050 Hz.
constexpr int monitorWindowFrames = 1024;

bool micPermissionBlocked = false;

bool Reject(std::string_view reason) {
    Log::Error("{}", reason);
    return false;
}

}  // namespace

// The state of one take. It lives in the coroutine frame of Record and is passed to the helpers by
// reference. `barIndex` is the next bar to report and only grows, so no bar is raised twice.
struct VoiceManager::Take {
    AudioClipPtr clip;
    LevelMeter meter;
    int totalFrames;
    int bars;
    int framesPerBar;
    int barIndex = 0;
    int lastPosition = 0;
    float stillSeconds = 0;  // since the position last moved
};

template <class... Args>
void VoiceManager::LogVerbose(fmt::format_string<Args...> format, Args&&... args) const {
    if (verboseLogging) Log::Info(format, std::forward<Args>(args)...);
}

bool VoiceManager::HasMicPermission() {
    return Microphone::Hardware().HasPermission();
}

bool VoiceManager::HasMicDevice() {
    return !Microphone::Hardware().DeviceNames().empty();
}

bool VoiceManager::IsMicPermissionBlocked() {
    return micPermissionBlocked;
}

void VoiceManager::RequestMicPermission(std::function<void(bool)> onResult) {
    // Cleared first, so that the flag speaks of this request and not of an earlier one.
    micPermissionBlocked = false;
    if (HasMicPermission()) return Invoke(onResult, true);

    // The callback sits in shared storage and is swapped out at the first answer. A repeated
    // answer finds it empty, through whichever copy of the lambda it comes.
    const auto pending = std::make_shared<std::function<void(bool)>>(std::move(onResult));
    Microphone::Hardware().RequestPermission([pending](PermissionAnswer answer) {
        if (answer == PermissionAnswer::DeniedForGood) micPermissionBlocked = true;
        Invoke(std::exchange(*pending, {}), answer == PermissionAnswer::Granted);
    });
}

void VoiceManager::OnCreate() {
    audioSource = Owner().Get<AudioSource>();
    Microphone::End();
}

// A device that is only woken when the take starts would miss the player's first syllable.
void VoiceManager::OnEnable() {
    Microphone::Hardware().SetStandby(true);
}

void VoiceManager::OnDisable() {
    StopLevelMonitor();
    // StopLevelMonitor ends the microphone only if a monitor was running. This call covers a take.
    Microphone::End();
    Microphone::Hardware().SetStandby(false);
}

bool VoiceManager::RecordPlayerVoice(float duration, int barCount) {
    // Comes before the checks, so even a refused call ends the monitor.
    StopLevelMonitor();
    // Written as a negation so that NaN is refused too.
    if (!(duration > 0)) return Reject("VoiceManager: Recording duration must be greater than zero.");
    if (!HasMicPermission()) return Reject("VoiceManager: Microphone permission has not been granted.");
    if (!HasMicDevice()) return Reject("No microphone detected!");

    // The old routine must stop first, because Record runs up to its first wait within this call
    // and takes over `recordedClip` and the microphone.
    recordingRoutine.Stop();
    recordingRoutine = RunWhileActive(Record(duration, barCount > 0 ? barCount : defaultBarCount));
    Log::Info("Recording started.");
    return true;
}

AudioClipPtr VoiceManager::StartCapture(int seconds, bool loop) {
    const std::vector<std::string> devices = Microphone::Hardware().DeviceNames();
    if (devices.empty()) return nullptr;
    // Set before ResolveSampleRate is called below, which asks for the rates of this device.
    device = devices.front();
    return Microphone::Start({.device = device, .seconds = seconds, .rate = ResolveSampleRate(), .loop = loop});
}

// Brings the requested rate into the device's range; two zeros count as no limit. A request of
// 22050 stays as it is for 16000 to 48000, and becomes 44100 for 44100 to 48000.
int VoiceManager::ResolveSampleRate() const {
    const auto [min, max] = Microphone::Hardware().SupportedRates(device);
    if (min == 0 && max == 0) return requestedSampleRate;
    return requestedSampleRate < min ? min : std::min(requestedSampleRate, max);
}

Task<> VoiceManager::Record(float duration, int barCount) {
    // The capture takes whole seconds, so 2.5 s records into a 3 s clip and Finish cuts off the
    // rest.
    recordedClip = StartCapture(RoundToInt(std::ceil(duration)), false);
    if (!recordedClip) {
        Log::Error("VoiceManager: Could not start the microphone '{}' at {} Hz.", device, requestedSampleRate);
        RecordingFinished.Raise(nullptr);
        co_return;
    }

    const int frequency = recordedClip->frequency;
    const int total = std::min(static_cast<int>(duration * static_cast<float>(frequency)), recordedClip->Frames());
    // No more bars than frames, and at least one, so the divisions by the bar count and by the bar
    // length stay valid. 2.5 s at 22050 Hz gives 55125 frames; 128 bars then get 430 frames each,
    // and the last 85 frames belong to no bar.
    const int bars = std::max(1, std::min(barCount, total));
    Take take{recordedClip, {levelFloorDb, levelCeilingDb}, total, bars, std::max(1, total / bars)};
    LogVerbose("VoiceManager: {} Hz, {} ch, {} frames/bar, {} bars over {:.2f}s.", frequency,
               std::max(1, take.clip->channels), take.framesPerBar, bars, duration);
    RecordingStarted.Raise(take.clip, bars);

    for (float elapsed = 0; elapsed < duration + overrunSeconds; elapsed += Time::Delta()) {
        // Reported before the flow is checked, so bars that were complete when the microphone
        // stalled keep their real level.
        ReportCompleteBars(take);
        if (take.barIndex == bars || !KeepsFlowing(take)) break;
        co_await NextFrame();
    }
    // Every way out of the loop leads here, so a stalled take still raises its remaining bars and
    // RecordingFinished.
    Finish(take);
}

// Positions count frames; the clip holds `channels` samples for each.
void VoiceManager::ReportCompleteBars(Take& take) {
    const int captured = std::clamp(Microphone::Position(), 0, take.clip->Frames());
    const int warmup = std::max(0, RoundToInt(micWarmupSeconds * static_cast<float>(take.clip->frequency)));
    const int channels = std::max(1, take.clip->channels);
    const std::size_t barSamples = static_cast<std::size_t>(take.framesPerBar) * channels;
    // Catches up when several bars were completed since the last frame: with 430 frames per bar,
    // position 1300 completes three. A partly filled bar waits.
    for (; take.barIndex < std::min(take.bars, captured / take.framesPerBar); ++take.barIndex) {
        const auto window = std::span(take.clip->samples).subspan(take.barIndex * barSamples, barSamples);
        // The warm-up of 0.02 s is 441 frames at 22050 Hz. That can exceed a short bar, and
        // ComputeLevel01 limits the skip to the window.
        RecordingBar.Raise(take.barIndex, take.meter.ComputeLevel01(window, channels, take.barIndex == 0 ? warmup : 0));
    }
}

bool VoiceManager::KeepsFlowing(Take& take) const {
    const int position = Microphone::Position();
    // `lastPosition` starts at 0, so waiting for the first samples counts as standing still from
    // the first call on.
    const bool moved = std::exchange(take.lastPosition, position) != position;
    take.stillSeconds = moved ? 0 : take.stillSeconds + Time::Delta();

    if (position == 0) {
        // Reject logs and returns false, so the take goes on silently until the start timeout and
        // then ends with an error.
        return take.stillSeconds < micStartTimeoutSeconds ||
               Reject("VoiceManager: Microphone never produced any samples; aborting.");
    }
    if (take.stillSeconds >= micStallTimeoutSeconds) {
        Log::Warning("VoiceManager: Microphone stalled; finishing the recording early.");
        return false;
    }
    if (!Microphone::IsRecording()) {
        Log::Warning("VoiceManager: Microphone stopped recording unexpectedly.");
        return false;
    }
    return true;
}

void VoiceManager::Finish(Take& take) {
    // Picks up frames that arrived since the last check. It reads the microphone's position, so it
    // has to come before the microphone is ended.
    ReportCompleteBars(take);
    // Listeners get as many bars as RecordingStarted announced, even after an early end.
    for (; take.barIndex < take.bars; ++take.barIndex) RecordingBar.Raise(take.barIndex, 0);
    Microphone::End();

    Log::Info("Recording stopped.");
    if (take.meter.HasMeasured()) {
        LogVerbose("VoiceManager: measured level range {:.1f} dB .. {:.1f} dB (gate at {:.1f} dB).",
                   take.meter.measuredMinDb, take.meter.measuredMaxDb, levelFloorDb);
    } else {
        LogVerbose("VoiceManager: no level was measured.");
    }
    // Replaced before the event, so a handler that reads RecordedClip sees the clip it was handed.
    recordedClip = TrimToDuration(take.clip, take.totalFrames);
    RecordingFinished.Raise(recordedClip);
}

AudioClipPtr VoiceManager::TrimToDuration(const AudioClipPtr& clip, int frames) const {
    // With nothing to cut, the same clip is returned and not a copy.
    if (frames <= 0 || frames >= clip->Frames()) return clip;

    const auto kept = static_cast<std::ptrdiff_t>(frames) * std::max(1, clip->channels);
    AudioClip trimmed{.name = clip->name + "_Trimmed",
                      .channels = clip->channels,
                      .frequency = clip->frequency,
                      .samples = {clip->samples.begin(), clip->samples.begin() + kept}};
    LogVerbose("VoiceManager: trimmed recording {:.3f}s -> {:.3f}s.", clip->Length(), trimmed.Length());
    return std::make_shared<AudioClip>(std::move(trimmed));
}

void VoiceManager::PlayRecordedVoice() {
    if (!recordedClip) return Log::Warning("No recording available.");

    Microphone::End();
    // Comparing the pointers tells whether the cached clip still belongs to the last take, so
    // replaying does not build it again.
    if (playbackSource != recordedClip) {
        playbackClip = BuildPlaybackClip(recordedClip);
        playbackSource = recordedClip;
    }
    audioSource->clip = playbackClip;
    audioSource->Play();
}

AudioClipPtr VoiceManager::BuildPlaybackClip(const AudioClipPtr& take) const {
    const PlaybackLoudness loudness{playbackTargetRmsDb, playbackMaxGainDb, playbackVolume};
    // This measurement serves the log line alone and is skipped without verbose logging.
    if (const auto boost = verboseLogging ? loudness.Measure(take->samples) : std::nullopt) {
        Log::Info("VoiceManager: playback gain {:+.1f} dB (active RMS {:.1f} dBFS -> target {:.1f} dBFS).",
                  AmplitudeToDb(boost->gain), AmplitudeToDb(boost->activeRms), playbackTargetRmsDb);
    }
    return loudness.BuildPlaybackClip(take);
}

bool VoiceManager::StartLevelMonitor() {
    StopLevelMonitor();
    if (HasMicPermission()) monitorClip = StartCapture(1, true);
    // StopLevelMonitor left the clip null, so this catches a missing permission as well as a
    // capture that did not start.
    if (!monitorClip) return false;
    monitorRoutine = RunWhileActive(Monitor());
    return true;
}

void VoiceManager::StopLevelMonitor() {
    // Without this check, stopping an idle monitor would end the microphone under a running take.
    if (!monitorClip) return;
    monitorRoutine.Stop();
    Microphone::End();
    monitorClip.reset();
}

Task<> VoiceManager::Monitor() {
    LevelMeter meter{levelFloorDb, levelCeilingDb};
    const int channels = std::max(1, monitorClip->channels);
    // The wait is the loop's step, so `continue` also goes through it and cannot spin within a
    // frame.
    for (int lastPosition = 0;; co_await NextFrame()) {
        const int position = Microphone::Position();
        // The window lies just behind the write position. After the looping clip wraps, levels
        // pause until 1024 new frames are in, so a window never joins the end of the clip to its
        // start.
        if (std::exchange(lastPosition, position) == position || position < monitorWindowFrames ||
            monitorClip->Frames() < monitorWindowFrames) {
            continue;
        }
        // Position 5000 reads frames 3976 to 4999.
        const int start = std::min(position, monitorClip->Frames()) - monitorWindowFrames;
        const auto window = std::span(monitorClip->samples)
                                .subspan(static_cast<std::size_t>(start) * channels,
                                         static_cast<std::size_t>(monitorWindowFrames) * channels);
        MicLevel.Raise(meter.ComputeLevel01(window, channels));
    }
}

}  // namespace gabblo
