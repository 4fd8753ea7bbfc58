#pragma once

#include <filesystem>

#include "base/AudioClip.h"

/// Both raise `std::runtime_error` with a text that names the file.
namespace gabblo::SoundFile {

/// Reads any common format at its own rate and channel count. The clip is named after the file.
AudioClip Read(const std::filesystem::path& path);

/// Writes a 16-bit WAV file.
void Write(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace gabblo::SoundFile
