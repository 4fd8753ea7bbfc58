/*
 * Checks that the catalog turns two JSON lists into samples and topics, and that a wrong entry is
 * reported by file and key. Parse wraps the given entries in the two documents and builds the
 * catalog from them, so a faulty entry throws right there. Lookups answer with a pointer, which is
 * null for an unknown id.
 */
#include <gmock/gmock.h>

#include "base/JsonRecord.h"
#include "voice/SampleCatalog.h"

namespace gabblo {
namespace {

using namespace testing;

const std::string Cat = R"({"id": "cat", "name": "Cat", "icon": "c"})";
const std::string Pets = R"({"id": "Pets", "name": "Our Pets", "icon": "p", "samples": ["cat"]})";

SampleCatalog Parse(const std::string& samples, const std::string& topics) {
    return {JsonRecord::Parse(R"({"samples": [)" + samples + "]}", "samples.json"),
            JsonRecord::Parse(R"({"topics": [)" + topics + "]}", "topics.json")};
}

TEST(SampleCatalog, FindsSamplesWithTheirFilesAndTopics) {
    const SampleCatalog catalog = Parse(Cat + R"(, {"id": "dog", "name": "Dog", "icon": "d", "imitations": 1})", Pets);
    // Without an "imitations" key a sample gets three bot clips; the dog asks for one and gets
    // only dog_1.
    EXPECT_THAT(catalog.FindSample("cat"), Pointee(Field(&SampleInfo::botClips, SizeIs(3))));
    EXPECT_THAT(catalog.FindSample("dog"),
                Pointee(FieldsAre("dog", "Dog", "d", "sounds/samples/dog.wav", ElementsAre("sounds/bots/dog_1.wav"))));
    EXPECT_THAT(catalog.FindTopic("Pets"), Pointee(FieldsAre("Pets", "Our Pets", "p", ElementsAre("cat"))));
    // Ids are compared with their case.
    EXPECT_EQ(catalog.FindSample("Cat"), nullptr);
}

TEST(SampleCatalog, NamesTheFileAndKeyOfAWrongEntry) {
    // The place is the path to the offending value. For a repeated id it is the second entry, and
    // for a topic that names an unknown sample it is that item of the topic's list.
    const struct Case {
        std::string samples, topics, place;
    } cases[] = {
        {Cat + "," + Cat, "", "samples.json: samples[1].id"},
        {R"({"id": "../cat", "name": "Cat", "icon": "c"})", "", "samples.json: samples[0].id"},
        {R"({"id": "cat", "name": " ", "icon": "c"})", "", "samples.json: samples[0].name"},
        {R"({"id": "cat", "name": "Cat", "icon": "c", "imitations": 4})", "", "samples.json: samples[0].imitations"},
        {Cat, Pets + "," + Pets, "topics.json: topics[1].id"},
        {"", Pets, "topics.json: topics[0].samples[0]"},
        {Cat, R"({"id": "Pets", "name": "Pets", "icon": "p", "samples": []})", "topics.json: topics[0].samples"},
    };
    for (const Case& wrong : cases) {
        EXPECT_THAT([&] { Parse(wrong.samples, wrong.topics); },
                    ThrowsMessage<DataError>(StartsWith(wrong.place + ":")));
    }
}

}  // namespace
}  // namespace gabblo
