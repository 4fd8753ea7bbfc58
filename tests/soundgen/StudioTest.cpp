/*
 * Renders short recipes with the Studio and measures the resulting signals by pitch, loudness and
 * length. Each test has its own temporary folder with copies of the voice and instrument tables,
 * to which it can add recordings. Recipe wraps the JSON text under the key "it", Make renders it,
 * and At and HertzAt look at a short window of the signal.
 */
#include <gmock/gmock.h>

#include "base/SoundFile.h"
#include "soundgen/Studio.h"
#include "support/TempDirectory.h"
#include "voice/PlaybackLoudness.h"
#include "voice/Tones.h"
#include "voice/scoring/Pitch.h"

namespace gabblo::SoundGen {
namespace {

using namespace testing;

class StudioTest : public Test {
protected:
    StudioTest() {
        for (const char* table : {"voices.json", "instruments.json"}) {
            std::filesystem::copy(Files::AssetDirectory() / "recipes" / table, folder / table);
        }
    }

    // The wrapping gives the recipe a place in a named document, which is why the expected errors
    // start with "test.json: it".
    static JsonRecord Recipe(const std::string& text) {
        return JsonRecord::Parse(R"({"it": )" + text + "}", "test.json")["it"];
    }

    Signal Make(const std::string& recipe) const {
        return Studio(folder.Path()).MakeSound("key", Recipe(recipe)).signal;
    }

    // The window is 0.064 s long and must lie wholly inside the signal, as subspan does not check.
    static std::span<const float> At(const Signal& signal, float seconds) {
        return std::span(signal).subspan(ToSamples(seconds), ToSamples(0.064f));
    }

    static float HertzAt(const Signal& signal, float seconds) {
        return VoiceScorer::EstimatePitch(At(signal, seconds), Rate);
    }

    TempDirectory folder;
};

TEST_F(StudioTest, PerformsTheWrittenPitchesAndRestsTheSameEveryTime) {
    // All three recipes share one timeline: 220 Hz, 330 Hz and a rest of half a second each, then
    // a glide of 1 s from 1.5 s on. At tempo 120 a beat is half a second, so the horn's counts are
    // doubled.
    for (const char* recipe : {R"({"voice": "lady", "say": ["hel- .5 A3, lo .5 330", ".5, now 1 110~440"]})",
                               R"({"voice": "gent", "call": ["ma .5 220, mu .5 E4, .5, wao 1 A2~A4"]})",
                               R"({"instrument": "horn", "tempo": 120, "play": ["1 A3, 1 Fb4, 1, 2 A2~A4"]})"}) {
        SCOPED_TRACE(recipe);
        const Signal signal = Make(recipe);
        EXPECT_NEAR(HertzAt(signal, 0.25f), 220, 5);
        EXPECT_NEAR(HertzAt(signal, 0.75f), 330, 7);
        EXPECT_LT(Rms(At(signal, 1.3f)), 0.002f);
        // The window's middle is at about 2 s, halfway through the glide from 110 to 440 Hz. 220
        // there means it rises evenly by octaves; evenly by hertz would give 275.
        EXPECT_NEAR(HertzAt(signal, 1.97f), 220, 8);
        EXPECT_TRUE(Make(recipe) == signal);
    }
}

TEST_F(StudioTest, LetsALoopRingOnOverItsStart) {
    const Signal loop = Make(R"({"instrument": "bell", "loop": 2, "play": ["1.8, .2 E4"]})");
    EXPECT_EQ(loop.size(), 2 * Rate);
    // The only note is written for the last 0.2 s, so a pitch at the very start can only be its
    // ringing, carried round. The length stays exactly 2 s.
    EXPECT_NEAR(HertzAt(loop, 0), 330, 2);
}

TEST_F(StudioTest, MakesASampleOfADesignersRecordings) {
    // The recordings differ in rate, level and leading silence, and both must come out alike: 0.3
    // s of lead and 1 s of tone make 1.3 s, at -18 dB.
    SoundFile::Write(folder / "mine.wav", Tones({{1.2}, {1, 200, 0.02}}, 44100));
    SoundFile::Write(folder / "friend.wav", Tones({{1, 150, 0.4}}, 8000));
    const auto sounds = Studio(folder.Path())
                            .MakeSample({.id = "mine", .clip = "sample", .botClips = {"bot"}},
                                        Recipe(R"({"file": "mine.wav", "imitations": ["friend.wav"]})"));
    ASSERT_EQ(sounds.size(), 2);
    for (const auto& [key, signal] : sounds) {
        EXPECT_NEAR(signal.size(), 1.3 * Rate, 100) << key;
        EXPECT_NEAR(AmplitudeToDb(Rms(At(signal, 0.5f))), -18, 0.5) << key;
        EXPECT_NEAR(HertzAt(signal, 0.5f), key == "sample" ? 200 : 150, 1);
    }
}

TEST_F(StudioTest, SaysWhereARecipeIsWrong) {
    // Each message has to lead to the faulty place, down to the index in a list, as in it.call[1].
    // Only its beginning is compared, so the missing file's case checks just the field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"voice": "nobody", "call": ["a 1 200"]})", R"(it.voice: there is no "nobody")"},
        {R"({"voice": "lady", "growl": 3, "call": ["a 1 200"]})", "it.growl: must be from 0 to 1"},
        {R"({"voice": "lady", "call": ["a 1 200", "a 1 H4"]})", R"(it.call[1]: in "a 1 H4")"},
        {R"({"voice": "lady", "call": ["a 1"]})", R"(it.call[0]: in "a 1", the pitch is missing)"},
        {R"({"voice": "lady", "call": ["1"]})", "it.call: must hold a sound"},
        {R"({"voice": "lady", "call": ["xa 1 200"]})", "it: there is no sound for 'x'"},
        {R"({"voice": "lady", "call": ["st 1 200"]})", R"(it: "st" has no vowel)"},
        {R"({"layers": [{"voice": "lady", "say": ["banana 1 200"]}]})", R"(it.layers[0]: "banana " needs 3 steps)"},
        {R"({"file": "gone.wav"})", "it.file: "},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Make(wrong.first); },
                    ThrowsMessage<DataError>(StartsWith(std::string("test.json: ") + wrong.second)));
    }
}

}  // namespace
}  // namespace gabblo::SoundGen
