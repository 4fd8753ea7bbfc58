#pragma once

#include <functional>
#include <string>

#include <fmt/core.h>

#include "base/Event.h"
#include "engine/audio/AudioSource.h"

namespace gabblo {

/// Records the player's take from the default microphone and plays it back. Needs an `AudioSource` on its object.
/// Disabling it abandons a take without its `RecordingFinished`.
class VoiceManager : public Component {
public:
    int defaultBarCount = 128;
    int requestedSampleRate = 22050;
    float micWarmupSeconds = 0.02f;  ///< left out of the first bar's level
    float micStartTimeoutSeconds = 2;
    float micStallTimeoutSeconds = 1;
    float levelFloorDb = -50;
    float levelCeilingDb = -6;
    bool verboseLogging = false;
    float playbackTargetRmsDb = -18;
    float playbackMaxGainDb = 20;
    float playbackVolume = 1.2f;

    /// The clip that is still being written, and how many bars will follow.
    Event<AudioClipPtr, int> RecordingStarted;

    /// Index and level (0..1) of every bar, in order; those of a take that ended early come with level 0.
    Event<int, float> RecordingBar;

    /// The trimmed take; null when the microphone did not start.
    Event<AudioClipPtr> RecordingFinished;

    /// From the level monitor.
    Event<float> MicLevel;

    static bool HasMicPermission();
    static bool HasMicDevice();

    /// Whether the last request was denied for good.
    static bool IsMicPermissionBlocked();

    /// `onResult` may be empty. It is called once: within this call when the permission is already there.
    static void RequestMicPermission(std::function<void(bool granted)> onResult = {});

    /// Starts a take, abandoning any other. `RecordingStarted`, or `RecordingFinished` with null, is raised within the
    /// call. False, with no event, without a duration, the permission or a microphone.
    bool RecordPlayerVoice(float duration, int barCount = 0);
    const AudioClipPtr& RecordedClip() const { return recordedClip; }

    /// Plays the last take, lifted to the loudness of the bots.
    void PlayRecordedVoice();
    bool IsPlaying() const { return audioSource->IsPlaying(); }

    bool StartLevelMonitor();
    void StopLevelMonitor();
    bool IsMonitoring() const { return monitorRoutine.IsRunning(); }
    const AudioClipPtr& MonitorClip() const { return monitorClip; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Take;

    AudioClipPtr StartCapture(int seconds, bool loop);
    int ResolveSampleRate() const;
    Task<> Record(float duration, int barCount);
    void ReportCompleteBars(Take& take);
    bool KeepsFlowing(Take& take) const;
    void Finish(Take& take);
    AudioClipPtr TrimToDuration(const AudioClipPtr& clip, int frames) const;
    AudioClipPtr BuildPlaybackClip(const AudioClipPtr& take) const;
    Task<> Monitor();

    template <class... Args>
    void LogVerbose(fmt::format_string<Args...> format, Args&&... args) const;

    std::string device;
    AudioClipPtr recordedClip;
    AudioClipPtr playbackClip;
    AudioClipPtr playbackSource;  // the take that `playbackClip` was built from
    Handle<AudioSource> audioSource;
    Routine recordingRoutine;
    AudioClipPtr monitorClip;
    Routine monitorRoutine;
};

}  // namespace gabblo
