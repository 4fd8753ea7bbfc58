/*
 * Plays clips by name on three sources: one for music, one for overlapping one-shot effects and
 * one for a looping effect. OnCreate fills the missing sources, because the play methods use them
 * unchecked, and OnStart then copies the saved volumes onto them.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/save/DataManager.h"

namespace gabblo {
namespace {

void PlayLooping(AudioSource& source, AudioClipPtr clip) {
    source.clip = std::move(clip);
    source.loop = true;
    source.Play();
}

}  // namespace

void AudioManager::OnCreate() {
    PersistentSingleton::OnCreate();
    EnsureSources();
}

void AudioManager::EnsureSources() {
    if (!audioBGM) audioBGM = CreateSource(true);
    if (!audioSFX) audioSFX = CreateSource(false);
    if (!audioSFXLoop) audioSFXLoop = CreateSource(true);
}

AudioSource& AudioManager::CreateSource(bool loop) {
    AudioSource& source = Owner().Add<AudioSource>();
    source.loop = loop;
    return source;
}

void AudioManager::PlaySFX(std::string_view clipName) {
    if (AudioClipPtr clip = FindClip(clipName)) audioSFX->PlayOneShot(std::move(clip));
}

void AudioManager::PlayBGM(std::string_view clipName) {
    if (AudioClipPtr clip = FindClip(clipName)) PlayLooping(*audioBGM, std::move(clip));
}

void AudioManager::PlayLoopSFX(std::string_view clipName) {
    AudioClipPtr clip = FindClip(clipName);
    // The same clip starts again if it has stopped; a different one replaces the current loop at
    // once.
    if (!clip || (audioSFXLoop->clip == clip && audioSFXLoop->IsPlaying())) return;
    PlayLooping(*audioSFXLoop, std::move(clip));
}

void AudioManager::StopLoopSFX() {
    if (!audioSFXLoop->IsPlaying()) return;
    audioSFXLoop->Stop();
    audioSFXLoop->clip = nullptr;
}

void AudioManager::UpdateAudioSource() {
    const GamePlayPref& saved = DataManager::Instance()->GamePlayPref();
    // VoctoAudio's fades write this volume too, so whichever runs last decides how loud the music
    // is.
    audioBGM->volume = saved.GetVolumeBGM();
    audioSFX->volume = saved.GetVolumeSFX();
    audioSFXLoop->volume = saved.GetVolumeSFX();
}

AudioClipPtr AudioManager::FindClip(std::string_view clipName) const {
    // Names must match exactly, case included. An entry whose clip is null also gives null, so
    // callers need to test just the result.
    const auto entry = std::ranges::find(audioClipList, clipName, &AudioClipData::clipName);
    return entry == audioClipList.end() ? nullptr : entry->clip;
}

}  // namespace gabblo
