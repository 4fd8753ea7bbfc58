/*
 * Puts a round's sound sample on the popup and plays it. The overloads of ShowSample lead from the
 * current round to its clip, icon and name, and the last one does the work with the audio source
 * found in OnCreate.
 */
#include "match/popups/PopupSoundSample.h"

#include "base/Log.h"
#include "base/Text.h"
#include "match/capture/WaveformRenderer.h"
#include "match/flow/GameManager.h"

namespace gabblo {

void PopupSoundSample::OnCreate() {
    audioSource = Owner().Get<AudioSource>();
    if (!waveform) waveform = Owner().GetInChildren<WaveformRenderer>(Search::IncludeInactive);
}

void PopupSoundSample::OnEnable() {
    if (playOnShow) ShowSample();
}

void PopupSoundSample::ShowSample() {
    const GameManager* director = GameManager::Instance();
    if (!director) return Log::Warning("PopupSoundSample: There is no GameManager in the scene.");
    ShowSample(director->CurrentRound());
}

void PopupSoundSample::ShowSample(const RoundAudio& round) {
    ShowSample(round.Sample(), round.Icon(), round.DisplayName());
}

void PopupSoundSample::ShowSample(const AudioClipPtr& clip, const Sprite& icon, const std::string& displayName) {
    if (!clip) return Log::Warning("PopupSoundSample: There is no sound sample to play.");

    // The old clip is stopped before it is swapped, and the new one starts only once waveform,
    // icon and name are set.
    audioSource->Stop();
    audioSource->clip = clip;
    waveform->SetClip(clip, audioSource);

    iconImage->sprite = icon;
    iconImage->SetActive(icon != nullptr);
    nameText->text = Text::IsBlank(displayName) ? "" : displayName;
    nameText->SetActive(!nameText->text.empty());
    audioSource->Play();
}

Wait PopupSoundSample::WaitForPlayback() const {
    // The lambda holds its own copy of the handle, not the popup. It watches the source rather
    // than one clip, so a sample started meanwhile prolongs the wait.
    return Until([source = audioSource] { return !source->IsPlaying(); });
}

}  // namespace gabblo
