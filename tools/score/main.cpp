/*
 * Reads two sound files, scores the second against the first and prints the result to standard
 * output as one line of JSON. The rate warning and error messages go to standard error, so another
 * program can read the output as it stands. An exception from parsing, reading or scoring ends in
 * the handler around main and gives exit code 1.
 */
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/Json.h"
#include "base/SoundFile.h"
#include "voice/Resample.h"
#include "voice/VoiceScorer.h"

namespace gabblo {
namespace {

// An ordered_json keeps its keys in the order listed here, where a plain json object would sort
// them by name.
nlohmann::ordered_json ToJson(const VoiceScoreResult& result) {
    return {{"Total", result.total},
            {"Pitch", result.pitch},
            {"Timing", result.timing},
            {"Timbre", result.timbre},
            {"Power", result.power},
            {"PitchOffsetSemitones", result.pitchOffsetSemitones},
            {"PauseScore", result.pauseScore},
            {"SustainScore", result.sustainScore},
            {"SampleSegments", result.sampleSegments},
            {"RecordingSegments", result.recordingSegments},
            {"ActiveFrames", result.activeFrames},
            {"Note", result.note}};
}

void ScoreFiles(const std::string& samplePath, const std::string& takePath, bool matchRate) {
    const AudioClip sample = SoundFile::Read(samplePath);
    AudioClip take = SoundFile::Read(takePath);
    if (matchRate) {
        // The target is the sample's own rate, so the sample itself is never resampled.
        take = ToMono(take, sample.frequency);
    } else if (take.frequency != sample.frequency) {
        // Only a warning: the score is still computed and the exit code stays 0.
        fmt::print(stderr, "gabblo-score: the rates differ ({} and {} Hz), which distorts Timbre; see --match-rate\n",
                   sample.frequency, take.frequency);
    }
    fmt::print("{}\n", ToJson(VoiceScorer::Score(sample, take)).dump());
}

}  // namespace
}  // namespace gabblo

int main(int argc, char** argv) try {
    std::string sample, take;
    bool matchRate = false;
    CLI::App app("Scores how well one sound file imitates another, and prints the result as JSON.", "gabblo-score");
    app.add_option("SAMPLE", sample, "The sound to imitate, at any rate and channel count")->required();
    app.add_option("TAKE", take, "The imitation")->required();
    app.add_flag("--match-rate", matchRate, "Resample the take to the sample's rate first, as the room server does");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help arrives here as an exception, and exit prints the text and returns 0.
        // Faulty arguments are not a Success, so they pass on to the outer handler.
        return app.exit(help);
    }

    gabblo::ScoreFiles(sample, take, matchRate);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "gabblo-score: {}\n", error.what());
    return 1;
}
