#pragma once

#include "base/AudioClip.h"
#include "ui/popups/Popup.h"

namespace gabblo {

class WaveformRenderer;

/// Counts down to the take, then draws it over the sample's waveform as it is spoken.
class PopupPlayerRecord : public Popup {
public:
    Handle<WaveformRenderer> waveform;  ///< none: the first one below it
    Handle<Label> countdownText;
    AudioClipPtr countdownSfx;  ///< cut to a countdown of three seconds

    int BarCount() const;
    void ShowSampleWaveform(const AudioClipPtr& clip);

    // The recorder's three events.
    void StartPlayerWaveform(int barCount);
    void PushPlayerWaveformBar(int barIndex, float level01);
    void ShowPlayerWaveform();

    /// In game time.
    Task<> RunCountdown(int seconds);
    void HideCountdown() { countdownText->SetActive(false); }

    bool IsCountingDown() const { return countdownText->Owner().IsActiveSelf(); }
    bool IsRecording() const { return recording; }

protected:
    void OnCreate() override;

private:
    bool recording = false;
};

}  // namespace gabblo
