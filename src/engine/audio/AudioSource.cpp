/*
 * Keeps a list of playbacks for each source and turns it into the sounds that should be heard.
 * Play and PlayOneShot only change the list; time moves in Advance alone, which
 * AudioListener::Step calls for each source. Ended playbacks stay listed for a while, so queries
 * must test HasEnded rather than look for an empty list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace gabblo {
namespace {

// The speaker runs a little behind the game, so a sound that has ended is kept until it has surely been heard out.
constexpr double lingerSeconds = 0.5;

// Shared by all sources, because the renderer matches sounds to its readers by id alone.
Sound::Id lastId = 0;

}  // namespace

void AudioSource::Play() {
    // Leaves at most one playback that is not a one-shot, which PlaybackTime relies on. The old
    // one goes even if Begin then refuses the clip.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr sound, float volumeScale) {
    Begin(std::move(sound), volumeScale, true);
}

void AudioSource::Begin(AudioClipPtr sound, float volumeScale, bool oneShot) {
    if (!sound || sound->Length() <= 0 || !IsActiveAndEnabled()) return;
    playbacks.push_back({.id = ++lastId, .clip = std::move(sound), .volumeScale = volumeScale, .oneShot = oneShot});
}

void AudioSource::Stop() {
    playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(playbacks, &Playback::HasEnded);
}

std::vector<AudioClipPtr> AudioSource::PlayingClips() const {
    std::vector<AudioClipPtr> clips;
    for (const Playback& playback : playbacks) {
        if (!playback.HasEnded()) clips.push_back(playback.clip);
    }
    return clips;
}

float AudioSource::PlaybackTime() const {
    const auto main = std::ranges::find(playbacks, false, &Playback::oneShot);
    return main == playbacks.end() || main->HasEnded() ? 0 : static_cast<float>(main->position);
}

void AudioSource::Advance(double seconds, std::vector<Sound>& sounds) {
    std::erase_if(playbacks, [this](const Playback& playback) {
        // The position runs on past the end: a clip of 2 s is dropped once it passes 2.5.
        if (playback.HasEnded()) return playback.position > playback.clip->Length() + lingerSeconds;
        return !playback.oneShot && playback.clip != clip;
    });

    const float speed = std::max(0.0f, pitch);
    for (Playback& playback : playbacks) {
        // An ended playback does not wrap, so turning `loop` on late cannot revive it.
        const bool loops = loop && !playback.oneShot && !playback.HasEnded();
        // The first step adds no time, since `seconds` reaches back to before the sound began.
        if (std::exchange(playback.begun, true)) playback.position += seconds * speed;
        if (loops) playback.position = std::fmod(playback.position, playback.clip->Length());
        sounds.push_back({.id = playback.id,
                          .clip = playback.clip,
                          .position = playback.position,
                          .volume = Clamp01(volume) * playback.volumeScale,
                          .speed = speed,
                          .loop = loops,
                          .group = output.get(),
                          .effects = output ? output->Effects() : AudioEffects{}});
    }
}

}  // namespace gabblo
