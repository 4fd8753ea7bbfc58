/*
 * Turns the JSON recipes into finished sound files. GenerateSounds walks the sample table and the
 * other groups and writes what the Studio makes. MakeSound mixes the layers of a recipe and
 * masters them, while MakeSample also makes the bots' imitations and ranks them by score.
 * Randomness comes from one shared generator, so it is seeded from a key before each sound, and
 * the order of rendering has no influence. Faults are reported against the recipe record that
 * caused them.
 */
#include "soundgen/Studio.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/SoundFile.h"
#include "soundgen/Instrument.h"
#include "soundgen/Mastering.h"
#include "soundgen/Setting.h"
#include "voice/PlaybackLoudness.h"
#include "voice/Resample.h"
#include "voice/VoiceScorer.h"

namespace gabblo::SoundGen {
namespace {

constexpr float LeadInSeconds = 0.3f;
constexpr float LatestEntrySeconds = 0.28f;  // how late the clumsiest bot comes in
constexpr float DefaultReverb = 0.1f;
constexpr float Clumsiness[] = {0.22f, 0.58f, 1};  // of a sample's imitations

// Each sound has its own seed, so that editing one recipe changes no other.
void SeedFor(const std::string& key) {
    // Values of std::hash differ between standard libraries, so the same recipe may come out
    // differently on another platform.
    Random::Seed(std::hash<std::string>()(key));
}

// Reports what `body` cannot do as a fault of `record`.
Signal Blaming(const JsonRecord& record, const std::function<Signal()>& body) {
    try {
        return body();
    } catch (const DataError&) {
        // A DataError already names its record, often a more precise one further in, so it passes
        // unchanged. Other exceptions, such as the one for a silent sound, are pinned to `record`.
        throw;
    } catch (const std::exception& error) {
        record.Fail(error.what());
    }
}

JsonRecord Lookup(const JsonRecord& table, const JsonRecord& name) {
    const std::optional<JsonRecord> entry = table.Find(name.As<std::string>());
    // The failure is raised on the name and not on the table, since the reference is what cannot
    // be resolved.
    if (!entry) name.Fail(fmt::format("there is no \"{}\"", name.As<std::string>()));
    return *entry;
}

// A recipe of one layer is that layer.
std::vector<JsonRecord> LayersOf(const JsonRecord& recipe) {
    const std::optional<JsonRecord> list = recipe.Find("layers");
    if (list && list->Items().empty()) list->Fail("must not be empty");
    return list ? list->Items() : std::vector{recipe};
}

float SecondsPerBeat(const JsonRecord& record) {
    // The default of 60 makes a beat one second, so a recipe without a tempo gives its lengths in
    // seconds. A tempo of 120 makes it 0.5 s.
    return 60 / ReadSetting(record, "tempo", 60, 20, 600);
}

Line ReadRepeated(const JsonRecord& layer, std::string_view key, float secondsPerBeat) {
    const Line once = ReadLine(layer[key], secondsPerBeat);
    Line line;
    for (int i = RoundToInt(ReadSetting(layer, "repeat", 1, 1, 256)); i > 0; --i) {
        line.insert(line.end(), once.begin(), once.end());
    }
    return line;
}

// A recording may open with any amount of silence, and a sample must not.
Signal AfterLeadIn(Signal signal) {
    const auto start = std::ranges::find_if(signal, [](float value) { return std::abs(value) > 0.004f; });
    // If no sample passes the threshold, this removes everything and only the lead-in remains.
    signal.erase(signal.begin(), start);
    // The cut can leave an abrupt start, so the fade follows it. It must also come before the
    // silence is put in front, or it would fade that instead.
    FadeEnds(signal);
    signal.insert(signal.begin(), ToSamples(LeadInSeconds), 0);
    return signal;
}

// A clumsy bot can be lucky. The keys stay in place, and the sounds move so that the best comes first.
void RankImitations(const Signal& sample, std::span<Studio::Sound> imitations) {
    const AudioClip original{.frequency = Rate, .samples = sample};
    // A multimap keeps equal scores, and in the order they were added. Scores of 40, 70 and 70 put
    // the second sound first, the third next and the first last.
    std::multimap<int, Signal, std::greater<>> byScore;
    for (const Studio::Sound& imitation : imitations) {
        byScore.emplace(VoiceScorer::Score(original, {.frequency = Rate, .samples = imitation.signal}).total,
                        imitation.signal);
    }
    auto next = byScore.begin();
    // The map holds copies, one per imitation, so overwriting the signals loses nothing and the
    // iterator cannot run out.
    for (Studio::Sound& imitation : imitations) imitation.signal = std::move(next++->second);
}

}  // namespace

Studio::Studio(std::filesystem::path recipeDirectory)
    : directory(std::move(recipeDirectory)),
      voices(JsonRecord::Load(directory / "voices.json")),
      instruments(JsonRecord::Load(directory / "instruments.json")) {}

Studio::Sound Studio::MakeSound(const std::string& key, const JsonRecord& recipe) const {
    SeedFor(key);
    return {key, Blaming(recipe, [&] {
                Signal signal = Mix(recipe);
                // Only a "file" at the top of the recipe turns the default reverb off; one inside
                // "layers" does not.
                AddReverb(signal, ReadSetting(recipe, "reverb", recipe.Find("file") ? 0 : DefaultReverb, 0, 1));
                FadeEnds(signal);
                if (recipe.Find("loop")) {
                    // The loop length is in beats: 16 at tempo 120 is 8 s. Folding follows the
                    // fades so that the closing fade falls on the ringing tail and not on the seam
                    // of the loop.
                    FoldIntoLoop(signal, ToSamples(ReadSetting(recipe, "loop", 1, 1, 512) * SecondsPerBeat(recipe)));
                }
                // Folding adds samples together and changes the level, so the loudness is set
                // after it.
                EvenLoudness(signal);
                return signal;
            })};
}

std::vector<Studio::Sound> Studio::MakeSample(const SampleInfo& sample, const JsonRecord& recipe) const {
    std::vector<Sound> sounds{{sample.clip, AfterLeadIn(MakeSound(sample.clip, recipe).signal)}};
    // Seeding again makes the casting depend on the id alone, and not on how many random numbers
    // the sample used up.
    SeedFor(sample.id);
    const std::vector<std::string> imitators = CastImitators(recipe);
    for (std::size_t i = 0; i < sample.botClips.size(); ++i) {
        SeedFor(sample.botClips[i]);
        sounds.push_back({sample.botClips[i], Blaming(recipe, [&] { return Imitate(recipe, i, imitators[i]); })});
    }
    // The sample at the front is the reference and stays in place; only the sounds after it are
    // reordered.
    RankImitations(sounds.front().signal, std::span(sounds).subspan(1));
    return sounds;
}

Signal Studio::Mix(const JsonRecord& recipe) const {
    const float beat = SecondsPerBeat(recipe);
    Signal mix;
    for (const JsonRecord& layer : LayersOf(recipe)) {
        // "at" is in beats and "gain" in decibels. At tempo 120, a layer at 2 starts after 1 s, or
        // 22050 samples. Layers may overlap, and the mix grows to hold the longest.
        MixInto(mix, Blaming(layer, [&] { return RenderLayer(layer, beat); }),
                ToSamples(ReadSetting(layer, "at", 0, 0, 512) * beat),
                DbToAmplitude(ReadSetting(layer, "gain", 0, -60, 20)));
    }
    return mix;
}

Signal Studio::RenderLayer(const JsonRecord& layer, float secondsPerBeat) const {
    // The first key found decides, so "file" wins over "instrument", and a layer with neither is
    // read as a voice.
    if (const auto file = layer.Find("file")) return ReadRecording(*file);
    if (const auto name = layer.Find("instrument")) {
        return Instrument(Lookup(instruments, *name)).Play(ReadRepeated(layer, "play", secondsPerBeat));
    }
    return ReadPerformance(layer, secondsPerBeat).Render();
}

Signal Studio::ReadRecording(const JsonRecord& file) const {
    return Blaming(file, [&] { return ToMono(SoundFile::Read(directory / file.As<std::string>()), Rate).samples; });
}

Signal Studio::Imitate(const JsonRecord& recipe, std::size_t index, const std::string& imitator) const {
    const JsonRecord lead = LayersOf(recipe).front();
    // Recorded imitations are used when the recipe lists them, and are required when its first
    // layer has no voice to imitate. They get no added reverb and no late entry.
    if (!lead.Find("voice") || recipe.Find("imitations")) {
        const std::vector<JsonRecord> files = recipe["imitations"].Items();
        if (index >= files.size()) recipe["imitations"].Fail("names fewer files than the table of samples asks for");
        Signal signal = ReadRecording(files[index]);
        EvenLoudness(signal);
        return AfterLeadIn(std::move(signal));
    }

    const Voice voice = Voice().With(voices["voices"][imitator]);
    // Only the first layer is imitated, however many the sample has. The index picks the
    // clumsiness, so later clips are made clumsier before the ranking.
    Signal signal = ReadPerformance(lead, SecondsPerBeat(recipe)).ImitatedBy(voice, Clumsiness[index]).Render();
    AddReverb(signal, DefaultReverb);
    EvenLoudness(signal);
    signal = AfterLeadIn(std::move(signal));
    // The delay goes in after the trimming, which would otherwise remove it. It runs from about
    // 0.06 s for the least clumsy bot to 0.28 s for the clumsiest, on top of the lead-in.
    signal.insert(signal.begin(), ToSamples(LatestEntrySeconds * Clumsiness[index]), 0);
    return signal;
}

// In a random order, and without the voice that is to be imitated.
std::vector<std::string> Studio::CastImitators(const JsonRecord& recipe) const {
    std::vector<std::string> names = voices["imitators"].AsList<std::string>();
    std::erase(names, LayersOf(recipe).front().Get<std::string>("voice", ""));
    // Checked after the erase, as removing the sample's own voice can leave too few names for the
    // levels of clumsiness.
    if (names.size() < std::size(Clumsiness)) voices["imitators"].Fail("names too few voices");
    // Uses the seed that MakeSample has just set, so a sample keeps its cast from run to run.
    Random::Shuffle(names);
    return names;
}

Performance Studio::ReadPerformance(const JsonRecord& layer, float secondsPerBeat) const {
    // A layer that has both "say" and "call" is read as speech, and its "call" is ignored.
    const bool english = layer.Find("say").has_value();
    return {.line = ReadRepeated(layer, english ? "say" : "call", secondsPerBeat),
            .voice = Voice().With(Lookup(voices["voices"], layer["voice"])).With(layer),
            .english = english};
}

void GenerateSounds(const std::filesystem::path& sourceAssets, const std::filesystem::path& outputAssets) {
    const auto write = [&](Studio::Sound sound) {
        // The key doubles as the path below the output directory, whose folders are created on
        // demand.
        const std::filesystem::path path = outputAssets / sound.key;
        std::filesystem::create_directories(path.parent_path());
        SoundFile::Write(path, {.frequency = Rate, .samples = std::move(sound.signal)});
    };
    const std::filesystem::path recipes = sourceAssets / "recipes";
    const Studio studio(recipes);

    const SampleCatalog catalog = SampleCatalog::Load(sourceAssets);
    const JsonRecord samples = JsonRecord::Load(recipes / "samples.json");
    // Recipes for unknown samples are caught before any rendering starts, since the loop below
    // follows the catalog and would pass over them silently.
    for (const std::string& id : samples.Keys()) {
        if (!catalog.FindSample(id)) samples[id].Fail("is not in the table of samples");
    }
    for (const SampleInfo& sample : catalog.Samples()) {
        for (Studio::Sound& sound : studio.MakeSample(sample, samples[sample.id])) write(std::move(sound));
    }

    for (const std::string group : {"music", "sfx", "tiers"}) {
        const JsonRecord sounds = JsonRecord::Load(recipes / (group + ".json"));
        for (const std::string& name : sounds.Keys()) {
            // The key also seeds the sound, so renaming a recipe changes its random parts as well
            // as its path.
            write(studio.MakeSound(fmt::format("sounds/{}/{}.wav", group, name), sounds[name]));
        }
    }
}

}  // namespace gabblo::SoundGen
