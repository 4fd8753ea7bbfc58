#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "match/bots/BotVoiceTier.h"

namespace gabblo {

/// The voice of one opponent, offline or online: a recorded clip as it is, or babble styled for its score and varied so
/// that no two bots sound alike. Only one bot may speak at a time.
class BotVoice : public Component {
public:
    static constexpr float EffectTailSeconds = 0.12f;

    std::vector<BotVoiceTier> voiceTiers = DefaultVoiceTiers();  ///< by rising score; see `ShippedVoiceTiers`
    Handle<AudioSource> audioSource;                             ///< the object's own when not set

    /// A random value within that slot's share of 0..1.
    static float PickInSlot(int slot, int slotCount);
    static AudioClipPtr GetRandomClip(std::span<const AudioClipPtr> clips, AudioClipPtr fallbackClip);

    /// Draws this bot's pitch, speed and effects. Bots with different slots sound apart.
    void InitVoiceProfile(int voiceSlot, int speedSlot, int slotCount);

    /// -1 when there are no tiers.
    int SelectTierIndex(int score) const;
    float GetSpeed(const BotVoiceTier& tier) const;

    /// A turn's speech: `ownClip` when there is one, or else a clip of the score's tier, or else `fallbackClip` in that
    /// tier's style. Ends when it has been heard, and at once when there is nothing to play.
    Task<> Speak(int score, AudioClipPtr ownClip, AudioClipPtr fallbackClip);

    /// In the style of that tier; of none for -1.
    Task<> PlayClip(AudioClipPtr clip, int tierIndex);
    Task<> PlayOwnVoice(AudioClipPtr clip);

protected:
    void OnCreate() override;
    void OnDisable() override { ClearVoiceOverrides(); }

private:
    void RollJitterValues();
    void ApplyVoiceOverrides(int tierIndex);
    void ClearVoiceOverrides();
    Wait PlayToEnd(AudioClipPtr clip, float speed);

    float stratifiedT = 0.5f;
    float speedT = 0.5f;
    std::vector<std::vector<float>> jitterT;  // by tier, then by jitter
    bool voiceProfileReady = false;
    bool voiceOverridesActive = false;
};

}  // namespace gabblo
