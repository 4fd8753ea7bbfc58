#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Gl.h"

namespace gabblo {

/// How the window was left, so that the next start opens it alike. Sizes and places are in the desktop's points.
struct WindowPlacement {
    std::optional<Pixels> position;  ///< of the top-left corner; none centres it
    Pixels size{1280, 720};          ///< when it is neither fullscreen nor maximised
    bool maximised = false;
    bool fullscreen = false;

    /// What the file holds, or `otherwise` for a first start or a file that cannot be read.
    static WindowPlacement Load(const std::filesystem::path& file, WindowPlacement otherwise);

    /// Logs a warning when it cannot.
    void Save(const std::filesystem::path& file) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace gabblo
