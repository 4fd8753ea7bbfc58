#pragma once

#include <memory>
#include <vector>

#include "base/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

namespace gabblo {

class AudioMixerGroup;

/// Plays clips, whatever the time scale. Fields take effect by the end of the frame; disabling it stops it.
class AudioSource : public Component, public Registered<AudioSource> {
public:
    AudioClipPtr clip;  ///< changing it stops the one that plays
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
    std::vector<AudioClipPtr> PlayingClips() const;

    /// Seconds into `clip`.
    float PlaybackTime() const;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioListener;

    struct Playback {
        Sound::Id id;
        AudioClipPtr clip;
        float volumeScale;
        bool oneShot;
        double position = 0;
        bool begun = false;

        bool HasEnded() const { return position >= clip->Length(); }
    };

    void Begin(AudioClipPtr sound, float volumeScale, bool oneShot);

    /// Moves on by `seconds` and adds what should be heard now to `sounds`.
    void Advance(double seconds, std::vector<Sound>& sounds);

    std::vector<Playback> playbacks;
};

}  // namespace gabblo
