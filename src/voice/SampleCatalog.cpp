/*
 * Builds the catalogue from two JSON tables and checks each entry as it is read. Samples are added
 * before topics, because `AddTopic` looks up the sample ids that a topic lists. Clip paths are not
 * in the tables but are derived from the sample's id. Lookups by id are linear searches over the
 * same vectors that hold the entries.
 */
#include "voice/SampleCatalog.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/JsonRecord.h"

namespace gabblo {
namespace {

constexpr int MaxImitations = 3;  // one for each bot of a full stage

// The text is returned as it stands, with any spaces around it kept; only a text of nothing but
// white space fails.
std::string ReadText(const JsonRecord& record) {
    std::string text = record.As<std::string>();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) record.Fail("must not be blank");
    return text;
}

// A sample's id becomes part of its file names.
std::string ReadSampleId(const JsonRecord& record) {
    std::string id = ReadText(record);
    if (id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        record.Fail("must consist of a-z, 0-9 and _");
    }
    return id;
}

template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, std::string_view id) {
    // The result points into the vector, so adding another entry may leave it dangling.
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

SampleCatalog SampleCatalog::Load(const std::filesystem::path& assetDirectory) {
    return {JsonRecord::Load(assetDirectory / "tables/samples.json"),
            JsonRecord::Load(assetDirectory / "tables/topics.json")};
}

SampleCatalog::SampleCatalog(const JsonRecord& sampleTable, const JsonRecord& topicTable) {
    for (const JsonRecord& record : sampleTable["samples"].Items()) AddSample(record);
    for (const JsonRecord& record : topicTable["topics"].Items()) AddTopic(record);
}

const SampleInfo* SampleCatalog::FindSample(std::string_view id) const {
    return FindById(samples, id);
}

const TopicInfo* SampleCatalog::FindTopic(std::string_view id) const {
    return FindById(topics, id);
}

void SampleCatalog::AddSample(const JsonRecord& record) {
    SampleInfo sample{
        .id = ReadSampleId(record["id"]), .displayName = ReadText(record["name"]), .icon = ReadText(record["icon"])};
    // Checked before the entry is appended, so the search meets only earlier ones. Two samples
    // with one id would also share their file names.
    if (FindSample(sample.id)) record["id"].Fail(fmt::format("\"{}\" is used twice", sample.id));
    sample.clip = fmt::format("sounds/samples/{}.wav", sample.id);

    // A record without the key gets the full number of imitations, so a sample that has fewer must
    // say so.
    const int imitations = record.Get("imitations", MaxImitations);
    if (imitations < 0 || imitations > MaxImitations) {
        record["imitations"].Fail(fmt::format("must be from 0 to {}", MaxImitations));
    }
    // Files are numbered from 1: the id "cat" with 2 imitations gives "sounds/bots/cat_1.wav" and
    // "sounds/bots/cat_2.wav", and 0 leaves the list empty.
    for (int number = 1; number <= imitations; ++number) {
        sample.botClips.push_back(fmt::format("sounds/bots/{}_{}.wav", sample.id, number));
    }
    samples.push_back(std::move(sample));
}

void SampleCatalog::AddTopic(const JsonRecord& record) {
    TopicInfo topic{
        .id = ReadText(record["id"]), .displayName = ReadText(record["name"]), .icon = ReadText(record["icon"])};
    if (FindTopic(topic.id)) record["id"].Fail(fmt::format("\"{}\" is used twice", topic.id));

    for (const JsonRecord& item : record["samples"].Items()) {
        std::string id = item.As<std::string>();
        if (!FindSample(id)) item.Fail(fmt::format("there is no sample \"{}\"", id));
        topic.sampleIds.push_back(std::move(id));
    }
    if (topic.sampleIds.empty()) record["samples"].Fail("must not be empty");
    topics.push_back(std::move(topic));
}

}  // namespace gabblo
