/*
 * Plays a bot's turn through its audio source, either as a recorded clip or as babble with the
 * speed and mixer effects of a score tier. The profile, drawn once, holds positions from 0 to 1
 * that are later mapped onto the ranges of whichever tier speaks, so a bot keeps its character
 * across tiers. Mixer overrides are shared state: they are cleared before each clip, set for the
 * babble, and cleared again at its end or when the component is disabled.
 */
#include "match/bots/BotVoice.h"

#include <algorithm>

#include "base/Random.h"
#include "match/bots/BotVoiceMixerRuntime.h"

namespace gabblo {

float BotVoice::PickInSlot(int slot, int slotCount) {
    const int count = std::max(1, slotCount);
    // Slot 2 of 4 yields 0.5 to 0.75. Slots out of range are clamped, and a count below 1 is taken
    // as 1, which also avoids dividing by zero.
    return (Random::Value() + static_cast<float>(std::clamp(slot, 0, count - 1))) / static_cast<float>(count);
}

AudioClipPtr BotVoice::GetRandomClip(std::span<const AudioClipPtr> clips, AudioClipPtr fallbackClip) {
    return clips.empty() ? fallbackClip : Random::Pick(clips);
}

void BotVoice::OnCreate() {
    if (!audioSource) audioSource = Owner().Get<AudioSource>();
    // A profile given before creation is kept. The default has a single slot, so it may fall
    // anywhere in the range.
    if (!voiceProfileReady) InitVoiceProfile(0, 0, 1);
}

void BotVoice::InitVoiceProfile(int voiceSlot, int speedSlot, int slotCount) {
    stratifiedT = PickInSlot(voiceSlot, slotCount);
    speedT = PickInSlot(speedSlot, slotCount);
    RollJitterValues();
    voiceProfileReady = true;
}

void BotVoice::RollJitterValues() {
    jitterT.clear();
    for (const BotVoiceTier& tier : voiceTiers) {
        // Adds one row per tier, even an empty one, so that rows and tiers share their index.
        std::ranges::generate(jitterT.emplace_back(tier.jitters.size()), Random::Value);
    }
}

int BotVoice::SelectTierIndex(int score) const {
    // The first tier that reaches the score wins, so the tiers must be sorted. With limits 40 and
    // 80, a score of 41 picks index 1.
    const auto tier = std::ranges::find_if(voiceTiers, [score](const BotVoiceTier& t) { return t.maxScore >= score; });
    // A score above all limits gets the last tier. Without tiers this is min(0, -1), hence -1.
    return static_cast<int>(std::min(tier - voiceTiers.begin(), std::ssize(voiceTiers) - 1));
}

float BotVoice::GetSpeed(const BotVoiceTier& tier) const {
    // The two ends may be given in either order.
    const auto [slowest, fastest] = std::minmax(tier.speedRange.x, tier.speedRange.y);
    // A range that touches zero or less counts as unset and plays at normal speed.
    return slowest <= 0 ? 1 : Lerp(slowest, fastest, speedT);
}

Task<> BotVoice::Speak(int score, AudioClipPtr ownClip, AudioClipPtr fallbackClip) {
    if (ownClip) return PlayOwnVoice(std::move(ownClip));
    const int tierIndex = SelectTierIndex(score);
    return PlayClip(tierIndex < 0 ? fallbackClip : GetRandomClip(voiceTiers[tierIndex].clips, fallbackClip), tierIndex);
}

Task<> BotVoice::PlayClip(AudioClipPtr clip, int tierIndex) {
    if (!clip || !audioSource) co_return;

    // Clears the overrides of whoever spoke before, which is why two bots must not speak at once.
    BotVoiceMixerRuntime::ClearAll();
    const BotVoiceTier* tier = tierIndex < 0 ? nullptr : &voiceTiers.at(tierIndex);
    if (tier && tier->mixerGroup) {
        audioSource->output = tier->mixerGroup;
        ApplyVoiceOverrides(tierIndex);
    }
    co_await PlayToEnd(clip, tier ? GetSpeed(*tier) : 1);
    // The overrides are still in force here, so the effects can fade out before they are removed.
    co_await Seconds(EffectTailSeconds);

    audioSource->pitch = 1;
    audioSource->clip = nullptr;
    ClearVoiceOverrides();
}

Task<> BotVoice::PlayOwnVoice(AudioClipPtr clip) {
    if (!clip || !audioSource) co_return;

    // ClearAll does the work at once, so a later OnDisable has nothing of this bot's left to
    // clear.
    voiceOverridesActive = false;
    BotVoiceMixerRuntime::ClearAll();
    // Takes the source off the tier's mixer group, which an earlier babble may have left set.
    audioSource->output = nullptr;
    co_await PlayToEnd(clip, 1);
    audioSource->clip = nullptr;
}

Wait BotVoice::PlayToEnd(AudioClipPtr clip, float speed) {
    audioSource->Stop();
    audioSource->clip = std::move(clip);
    audioSource->pitch = speed;
    audioSource->Play();
    // Captures the handle rather than this, so the condition does not reach into the component.
    return Until([source = audioSource] { return !source->IsPlaying(); });
}

void BotVoice::ApplyVoiceOverrides(int tierIndex) {
    const BotVoiceTier& tier = voiceTiers[tierIndex];
    AudioMixer& mixer = tier.mixerGroup->Mixer();

    // The tiers may have been changed since the profile was drawn.
    const auto row = tierIndex < std::ssize(jitterT) ? std::span(jitterT[tierIndex]) : std::span<float>();

    voiceOverridesActive = false;
    for (std::size_t i = 0; i < tier.jitters.size(); ++i) {
        const BotVoiceParamJitter& jitter = tier.jitters[i];
        if (jitter.suffix.empty()) continue;
        const std::string name = BotVoiceParams::BuildName(tier.mixerGroup->Name(), jitter.suffix);
        // Variation starts from the base value, so it does not pile up from turn to turn. A
        // parameter without one is left alone.
        const std::optional<float> baseValue = BotVoiceMixerRuntime::TryGetBase(mixer, name);
        if (!baseValue) continue;

        // A jitter without a roll takes the middle. Stratified ones share the value from the bot's
        // slot, which keeps bots apart, while the others use their own random roll.
        const float freeT = i < row.size() ? row[i] : 0.5f;
        BotVoiceMixerRuntime::Apply(mixer, name, jitter.Vary(*baseValue, jitter.stratified ? stratifiedT : freeT));
        voiceOverridesActive = true;
    }
}

void BotVoice::ClearVoiceOverrides() {
    // The exchange lowers the flag first, so a second call, as when the component is disabled
    // after speaking, does not touch the mixer.
    if (std::exchange(voiceOverridesActive, false)) BotVoiceMixerRuntime::ClearAll();
}

}  // namespace gabblo
