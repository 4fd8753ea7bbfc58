#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gabblo::Files {

/// The whole file, or none when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a kill at any moment leaves the old or the new contents, creating its folder if need be.
/// Raises `std::system_error`.
void WriteAtomically(const std::filesystem::path& path, std::string_view contents);

/// Where the shipped assets are: `../share/gabblo`, seen from the running program.
std::filesystem::path AssetDirectory();

}  // namespace gabblo::Files
