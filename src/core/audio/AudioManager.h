#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace gabblo {

struct AudioClipData {
    std::string clipName;
    AudioClipPtr clip;
};

/// The game's three audio channels, placed in the boot scene. A name that is not in the list plays nothing.
class AudioManager : public PersistentSingleton<AudioManager> {
public:
    // Those that the template leaves empty are created with the manager.
    Handle<AudioSource> audioBGM;
    Handle<AudioSource> audioSFX;
    Handle<AudioSource> audioSFXLoop;

    /// Of two entries with one name, the first counts.
    std::vector<AudioClipData> audioClipList;

    /// Over whatever else plays.
    void PlaySFX(std::string_view clipName);

    /// From the start, even when it already plays.
    void PlayBGM(std::string_view clipName);

    /// Leaves it alone when it already plays.
    void PlayLoopSFX(std::string_view clipName);
    void StopLoopSFX();

    /// Takes the volumes from the save store.
    void UpdateAudioSource();

private:
    void OnCreate() override;
    void OnStart() override { UpdateAudioSource(); }

    void EnsureSources();
    AudioSource& CreateSource(bool loop);
    AudioClipPtr FindClip(std::string_view clipName) const;
};

}  // namespace gabblo
