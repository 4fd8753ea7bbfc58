#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/Gl.h"

namespace gabblo {

/// Red, green, blue and alpha, premultiplied.
using Texel = glm::u8vec4;

/// A picture in memory, with its bottom row first. It starts out transparent.
struct Bitmap {
    Pixels size;
    std::vector<Texel> texels;

    Bitmap() = default;
    explicit Bitmap(Pixels size) : size(size), texels(static_cast<std::size_t>(size.x) * size.y) {}

    Texel& At(int x, int y) { return texels[y * size.x + x]; }
    const Texel& At(int x, int y) const { return texels[y * size.x + x]; }

    /// With a transparent border of that width.
    Bitmap Padded(int border) const;

    /// Edges stay crisp when it grows, which suits flat art.
    Bitmap Resized(Pixels newSize) const;

    /// Without its alpha. Raises when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace gabblo
