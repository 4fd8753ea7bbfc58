/*
 * Moves audio between files and clips of float samples through libsndfile. The handle closes the
 * file when it goes out of scope, also when a check throws.
 */
#include "base/SoundFile.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.hh>

namespace gabblo::SoundFile {
namespace {

void Check(const SndfileHandle& file, const std::filesystem::path& path) {
    if (file.error()) throw std::runtime_error(fmt::format("{}: {}", path.string(), file.strError()));
}

}  // namespace

AudioClip Read(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    Check(file, path);

    // Read in blocks: the frame count in a header may be a lie.
    AudioClip clip{.name = path.stem().string(), .channels = file.channels(), .frequency = file.samplerate()};
    // Sized in whole frames, since libsndfile reads only multiples of the channel count: 8192
    // floats for stereo.
    std::vector<float> block(std::size_t{4096} * clip.channels);
    while (const sf_count_t count = file.read(block.data(), std::ssize(block))) {
        clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + count);
    }
    clip.samples.shrink_to_fit();
    return clip;
}

void Write(const std::filesystem::path& path, const AudioClip& clip) {
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, clip.channels, clip.frequency);
    Check(file, path);
    // Must come before the write: samples beyond ±1 then saturate in the conversion to 16 bits
    // instead of wrapping around.
    file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    file.write(clip.samples.data(), std::ssize(clip.samples));
    // Opening may succeed and writing still fail, as on a full disk, so the handle is checked
    // again.
    Check(file, path);
}

}  // namespace gabblo::SoundFile
