#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "ui/popups/Popup.h"

namespace gabblo {

class RoundAudio;
class WaveformRenderer;

/// Plays the round's sample, with its waveform, icon and name. It needs an `AudioSource` on its object.
class PopupSoundSample : public Popup {
public:
    Handle<WaveformRenderer> waveform;  ///< none: the first one below it
    bool playOnShow = true;             ///< plays the single-player match's round whenever it is activated
    Handle<Image> iconImage;
    Handle<Label> nameText;

    // Without a clip these log a warning and change nothing.
    void ShowSample();
    void ShowSample(const RoundAudio& round);
    void ShowSample(const AudioClipPtr& clip, const Sprite& icon, const std::string& displayName);

    Wait WaitForPlayback() const;
    AudioClipPtr CurrentClip() const { return audioSource->clip; }
    bool IsPlaying() const { return audioSource->IsPlaying(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<AudioSource> audioSource;
};

}  // namespace gabblo
