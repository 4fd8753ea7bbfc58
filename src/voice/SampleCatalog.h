#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/JsonFwd.h"

namespace gabblo {

/// A sound to imitate. Its files are asset keys: paths under the asset directory.
struct SampleInfo {
    std::string id;
    std::string displayName;
    std::string icon;                   ///< one emoji
    std::string clip;                   ///< "sounds/samples/<id>.wav"
    std::vector<std::string> botClips;  ///< imitations, the best first; a few samples have none
};

struct TopicInfo {
    std::string id;  ///< readable, because the online HUD shows it as it is
    std::string displayName;
    std::string icon;                    ///< one emoji
    std::vector<std::string> sampleIds;  ///< never empty, and all in the catalogue
};

/// The samples and topics that the game and the room server share, in the order of their tables.
class SampleCatalog {
public:
    /// Reads `tables/samples.json` and `tables/topics.json`. Raises `DataError`, naming the file and the key.
    static SampleCatalog Load(const std::filesystem::path& assetDirectory = Files::AssetDirectory());

    SampleCatalog() = default;
    SampleCatalog(const JsonRecord& sampleTable, const JsonRecord& topicTable);

    const std::vector<SampleInfo>& Samples() const { return samples; }
    const std::vector<TopicInfo>& Topics() const { return topics; }

    /// Null for an unknown id.
    const SampleInfo* FindSample(std::string_view id) const;
    const TopicInfo* FindTopic(std::string_view id) const;

private:
    void AddSample(const JsonRecord& record);
    void AddTopic(const JsonRecord& record);

    std::vector<SampleInfo> samples;
    std::vector<TopicInfo> topics;
};

}  // namespace gabblo
