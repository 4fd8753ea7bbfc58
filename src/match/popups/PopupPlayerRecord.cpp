/*
 * Passes the recorder's events on to the waveform and keeps the flag that IsRecording reports.
 * ShowSampleWaveform clears that flag too, so a take that never finished does not leave it set for
 * the next round.
 */
#include "match/popups/PopupPlayerRecord.h"

#include "core/audio/VoctoAudio.h"
#include "match/capture/WaveformRenderer.h"

namespace gabblo {

void PopupPlayerRecord::OnCreate() {
    if (!waveform) waveform = Owner().GetInChildren<WaveformRenderer>(Search::IncludeInactive);
    HideCountdown();
}

int PopupPlayerRecord::BarCount() const {
    return waveform->BarCount();
}

void PopupPlayerRecord::ShowSampleWaveform(const AudioClipPtr& clip) {
    recording = false;
    waveform->SetClip(clip, nullptr);
}

void PopupPlayerRecord::StartPlayerWaveform(int barCount) {
    recording = true;
    waveform->BeginLiveOverlay(barCount);
}

void PopupPlayerRecord::PushPlayerWaveformBar(int barIndex, float level01) {
    waveform->PushLiveBar(barIndex, level01);
}

void PopupPlayerRecord::ShowPlayerWaveform() {
    recording = false;
    waveform->EndLiveOverlay();
}

Task<> PopupPlayerRecord::RunCountdown(int seconds) {
    countdownText->SetActive(true);
    // Played once for the whole countdown, not once for each number.
    VoctoAudio::PlaySfx(countdownSfx);
    // Three seconds show 3, 2 and 1 for a second each; zero or less shows no number and does not
    // wait.
    for (int left = seconds; left > 0; --left) {
        countdownText->text = std::to_string(left);
        co_await Seconds(1);
    }
    HideCountdown();
}

}  // namespace gabblo
