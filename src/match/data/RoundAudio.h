#pragma once

#include <string>
#include <vector>

#include "base/AudioClip.h"
#include "engine/scene/Assets.h"
#include "match/data/SoundSampleDatabase.h"

namespace gabblo {

/// The sounds of one round, which stay in memory no longer than that.
class RoundAudio {
public:
    /// Releases the previous round first. A clip that fails is logged and left out, and a cancelled load leaves nothing
    /// behind. `database` may be null.
    Task<> Load(std::string sampleRef, const SoundSampleDatabase* database);
    void Release() { *this = {}; }

    /// Null when it did not load.
    const AudioClipPtr& Sample() const { return sample; }
    const std::vector<AudioClipPtr>& BotClips() const { return botClips; }
    const Sprite& Icon() const { return icon; }
    const std::string& DisplayName() const { return displayName; }

private:
    std::vector<AssetHandle<AudioClip>> handles;  // the sample's, then the bots'
    AudioClipPtr sample;
    std::vector<AudioClipPtr> botClips;
    Sprite icon;
    std::string displayName;
};

}  // namespace gabblo
