/*
 * Reads the sounds, topics, bot names and bot models that rooms are played with into one
 * RoomContent, and throws if there is no topic, name or character, so that a random pick has
 * something to choose from.
 */
#include "server/rooms/RoomContent.h"

#include "base/JsonRecord.h"
#include "base/SoundFile.h"
#include "voice/SampleCatalog.h"

namespace gabblo {

RoomContent RoomContent::Load(const std::filesystem::path& assetDirectory) {
    const SampleCatalog catalog = SampleCatalog::Load(assetDirectory);
    if (catalog.Topics().empty()) throw DataError("topics.json: there is no topic");

    RoomContent content;
    for (const SampleInfo& sample : catalog.Samples()) {
        content.sounds.push_back(
            {sample.id, SoundFile::Read(assetDirectory / sample.clip), static_cast<int>(sample.botClips.size())});
    }
    for (const TopicInfo& topic : catalog.Topics()) {
        content.topics.push_back({topic.id});
        for (const std::string& id : topic.sampleIds) {
            // FindSample points into Samples, so the difference is the sample's position there.
            // The sounds were filled in the same order, so the index fits them too: the third
            // sample is 2 in both.
            content.topics.back().sounds.push_back(static_cast<int>(catalog.FindSample(id) - catalog.Samples().data()));
        }
    }

    const JsonRecord names = JsonRecord::Load(assetDirectory / "tables/bot-names.json");
    content.botNames = names.AsList<std::string>();
    if (content.botNames.empty()) names.Fail("there is no name");

    const JsonRecord characters = JsonRecord::Load(assetDirectory / "tables/characters.json")["characters"];
    for (const JsonRecord& row : characters.Items()) content.botCharacters.push_back(row["model"].As<std::string>());
    if (content.botCharacters.empty()) characters.Fail("there is no character");
    return content;
}

}  // namespace gabblo
