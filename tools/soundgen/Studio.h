#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "soundgen/Signal.h"
#include "soundgen/vocal/Performance.h"
#include "voice/SampleCatalog.h"

namespace gabblo::SoundGen {

/// Turns recipes into finished sounds. The same recipe under the same key always gives the same samples.
/// Whatever is wrong with a recipe raises `DataError`.
class Studio {
public:
    struct Sound {
        std::string key;  ///< the asset key
        Signal signal;
    };

    /// Reads the voices and the instruments. Recordings are looked for in the same folder.
    explicit Studio(std::filesystem::path recipeDirectory);

    Sound MakeSound(const std::string& key, const JsonRecord& recipe) const;

    /// The sample and then its imitations, each after a moment's silence in which a player can come in on time.
    std::vector<Sound> MakeSample(const SampleInfo& sample, const JsonRecord& recipe) const;

private:
    Signal Mix(const JsonRecord& recipe) const;
    Signal RenderLayer(const JsonRecord& layer, float secondsPerBeat) const;
    Signal ReadRecording(const JsonRecord& file) const;
    Signal Imitate(const JsonRecord& recipe, std::size_t index, const std::string& imitator) const;
    std::vector<std::string> CastImitators(const JsonRecord& recipe) const;
    Performance ReadPerformance(const JsonRecord& layer, float secondsPerBeat) const;

    std::filesystem::path directory;
    JsonRecord voices;
    JsonRecord instruments;
};

/// Makes every sound of the recipes and tables in `sourceAssets`, and writes it under `outputAssets`.
void GenerateSounds(const std::filesystem::path& sourceAssets, const std::filesystem::path& outputAssets);

}  // namespace gabblo::SoundGen
