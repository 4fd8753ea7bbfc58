#pragma once

#include <string_view>

#include "base/AudioClip.h"

namespace gabblo {

/// The game's rules for music and one-shot sounds. Without an `AudioManager` nothing is heard. Main thread only.
struct VoctoAudio {
    static constexpr char BgmKey[] = "bgm";
    static constexpr float MusicVolume = 0.5f;
    static constexpr float FadeDuration = 0.35f;  ///< real seconds

    /// Start-up hook before the first scene: from now on the music follows the scene.
    static void Subscribe();

    static bool MusicEnabled();

    /// Saves the switch, which is heard at once.
    static void SetMusicEnabled(bool enabled);

    /// Fades the music in or out, from wherever it stands.
    static void ApplyMusicForScene(std::string_view sceneName);
    static bool IsMusicScene(std::string_view sceneName);

    static void PlayUITap();

    /// `clip` may be null.
    static void PlaySfx(AudioClipPtr clip);
};

}  // namespace gabblo
