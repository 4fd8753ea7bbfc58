#pragma once

#include <memory>

#include "base/AudioClip.h"
#include "engine/scene/Component.h"

namespace gabblo {

class AudioMixerGroup;

/// Plays clips, whatever the time scale. Fields take effect by the end of the frame; disabling it stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;  ///< changes speed and pitch together
    bool loop = false;
    std::shared_ptr<AudioMixerGroup> output;  ///< none goes straight to the speaker

    /// Plays `clip` from its start.
    void Play();

    /// Plays over whatever else this source plays.
    void PlayOneShot(AudioClipPtr sound, float volumeScale = 1);

    /// One-shots too.
    void Stop();

    /// One-shots count. A sound ends on time even when the machine has no sound output.
    bool IsPlaying() const;

    /// Seconds into `clip`.
    float PlaybackTime() const;
};

/// Holds every source where it is, while an ad has the speaker.
namespace AudioListener {

void SetPaused(bool paused);
bool IsPaused();

}  // namespace AudioListener
}  // namespace gabblo
