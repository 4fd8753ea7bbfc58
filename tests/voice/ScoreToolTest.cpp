/*
 * Runs the scoring tool as a separate process and checks its exit status, its output and its error
 * text. Each test gets a temporary folder with a sample in it, adds its own files and names them
 * relative to that folder. Run returns all three results together, so that a test can also require
 * that one of the streams stayed empty.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/SoundFile.h"
#include "support/TempDirectory.h"
#include "voice/Tones.h"

namespace gabblo {
namespace {

using namespace testing;

class ScoreTool : public Test {
protected:
    struct Outcome {
        bool succeeded;
        std::string out, error;
    };

    ScoreTool() { SoundFile::Write(folder / "sample.wav", Tune(22050)); }

    static AudioClip Tune(int rate) { return Tones({{0.3}, {0.8, 130, 0.2, 26}, {0.2}}, rate); }

    Outcome Run(const std::string& arguments) const {
        // The command changes into the folder first, so relative names work and both output files
        // land there. SCORE_TOOL must be a string literal, since it is joined to its neighbours at
        // compile time.
        const std::string command =
            "cd '" + folder.Path().string() + "' && '" SCORE_TOOL "' " + arguments + " >out 2>error";
        const bool succeeded = std::system(command.c_str()) == 0;
        return {succeeded, Files::Read(folder / "out").value(), Files::Read(folder / "error").value()};
    }

    TempDirectory folder;
};

TEST_F(ScoreTool, PrintsTheResultAsOneObject) {
    // The tone of 0.8 s covers 40 hops of 20 ms. Analysis windows are longer than a hop at this
    // rate and reach into the tone from the silence, which makes 42 active frames.
    EXPECT_THAT(Run("sample.wav sample.wav"),
                FieldsAre(true,
                          R"({"Total":100,"Pitch":100,"Timing":100,"Timbre":100,"Power":100,)"
                          R"("PitchOffsetSemitones":0.0,"PauseScore":100,"SustainScore":100,"SampleSegments":1,)"
                          R"("RecordingSegments":1,"ActiveFrames":42,"Note":""})"
                          "\n",
                          ""));
}

TEST_F(ScoreTool, ScoresEachFileAtItsOwnRateUnlessAskedToMatchThem) {
    AudioClip stereo{.channels = 2, .frequency = 48000};
    // Channels are interleaved, so each value is written twice in a row, once for each side.
    for (const float value : Tune(48000).samples) stereo.samples.insert(stereo.samples.end(), 2, value);
    SoundFile::Write(folder / "take.wav", stereo);

    const Outcome plain = Run("sample.wav take.wav"), matched = Run("--match-rate sample.wav take.wav");
    // The same tune at another rate loses timbre unless the rates are matched, and the tool points
    // to the option on the error stream so that the output stays pure JSON.
    EXPECT_LT(Json::parse(plain.out)["Timbre"], 80);
    EXPECT_THAT(plain.error, HasSubstr("--match-rate"));
    EXPECT_GE(Json::parse(matched.out)["Timbre"], 99);
    EXPECT_EQ(matched.error, "");
}

TEST_F(ScoreTool, AnswersAMistakeWithOneLine) {
    Files::WriteAtomically(folder / "notes.txt", "not a sound");
    for (const auto& [arguments, hint] : {std::pair{"sample.wav gone.wav", "gone.wav"},
                                          {"notes.txt sample.wav", "notes.txt"},
                                          {"sample.wav", "TAKE"},
                                          {"--loud sample.wav sample.wav", "--loud"}}) {
        // The pattern has to match the whole text: one line with its line break, and nothing after
        // it.
        EXPECT_THAT(Run(arguments), FieldsAre(false, "", AllOf(HasSubstr(hint), MatchesRegex("[^\n]+\n"))));
    }
    EXPECT_THAT(Run("--help"), FieldsAre(true, HasSubstr("SAMPLE TAKE"), ""));
}

}  // namespace
}  // namespace gabblo
