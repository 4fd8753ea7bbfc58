/*
 * Decides when music is heard and fades it on the AudioManager's music source. Subscribe ties
 * ApplyMusicForScene to scene loading, and the settings switch calls the same method for the
 * active scene, so both triggers follow one rule and share the one musicFade.
 */
#include "core/audio/VoctoAudio.h"

#include <algorithm>

#include "base/Text.h"
#include "core/audio/AudioManager.h"
#include "core/audio/KeysAudioClip.h"
#include "core/save/GameSettings.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Scenes.h"

namespace gabblo {
namespace {

constexpr std::string_view MusicScenes[] = {"Menu"};

Subscription sceneLoaded;
Tween musicFade;

Tween FadeMusic(AudioSource& music, float volume) {
    // Unscaled time lets the fade go on at its normal pace while game time is slowed or paused.
    musicFade = Tweens::To(music.Owner(), music.volume, volume, VoctoAudio::FadeDuration).Unscaled();
    return musicFade;
}

}  // namespace

void VoctoAudio::Subscribe() {
    sceneLoaded = Scenes::Loaded().Subscribe(ApplyMusicForScene);
}

bool VoctoAudio::MusicEnabled() {
    return GameSettings::MusicEnabled();
}

void VoctoAudio::SetMusicEnabled(bool enabled) {
    GameSettings::SetMusicEnabled(enabled);
    ApplyMusicForScene(Scenes::ActiveName());
}

void VoctoAudio::ApplyMusicForScene(std::string_view sceneName) {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    AudioSource& music = *manager->audioBGM;
    // The earlier fade has to end first, or two fades would write the volume together and an old
    // fade-out could stop music that should now play.
    musicFade.Kill();

    if (MusicEnabled() && IsMusicScene(sceneName)) {
        if (!music.IsPlaying()) {
            // Silent before it starts, so the fade rises from 0 to 0.5. Music caught in a fade-out
            // at 0.2 skips this step and climbs from 0.2 without restarting.
            music.volume = 0;
            manager->PlayBGM(BgmKey);
        }
        FadeMusic(music, MusicVolume);
    } else if (music.IsPlaying()) {
        FadeMusic(music, 0).OnComplete([&music] { music.Stop(); });
    }
}

bool VoctoAudio::IsMusicScene(std::string_view sceneName) {
    return std::ranges::any_of(MusicScenes,
                               [&](std::string_view name) { return Text::EqualsIgnoreCase(name, sceneName); });
}

void VoctoAudio::PlayUITap() {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySFX(KeysAudioClip::click_button);
}

void VoctoAudio::PlaySfx(AudioClipPtr clip) {
    AudioManager* manager = AudioManager::Instance();
    if (manager && clip) manager->audioSFX->PlayOneShot(std::move(clip));
}

}  // namespace gabblo
