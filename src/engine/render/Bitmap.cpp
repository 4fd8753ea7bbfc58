/*
 * Pads, resizes and exports pictures whose rows run from the bottom up. Resizing sends a taller
 * result through a sharpened spline and others through a plain filter, then restores the
 * premultiplied form.
 */
#include "engine/render/Bitmap.h"

#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace gabblo {
namespace {

Bitmap Filtered(const Bitmap& source, Pixels size, stbir_filter filter) {
    Bitmap result(size);
    // Strides of 0 mean tightly packed rows, and channel 3 is the alpha. The flag stops the
    // library from multiplying by alpha again. Beyond the edges it reads zeros, so borders blend
    // towards transparent. Both pictures need at least one texel.
    stbir_resize_uint8_generic(&source.texels[0].x, source.size.x, source.size.y, 0, &result.texels[0].x, size.x,
                               size.y, 0, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_ZERO, filter,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

/// A spline gives contours without steps, and an unsharp mask makes them crisp again. It never leaves the range of the
/// source's nearby texels, so there are no halos.
Bitmap Enlarged(const Bitmap& source, Pixels size) {
    constexpr stbir_filter spline = STBIR_FILTER_CUBICBSPLINE;
    const Bitmap blurred = Filtered(Filtered(source, source.size, spline), size, spline);
    Bitmap enlarged = Filtered(source, size, spline);
    const Vec2 step = Vec2(source.size) / Vec2(enlarged.size);
    // Doubling the height gives a step of 0.5 and a strength of 3.2; from 2.5 times on it stays at
    // 4.
    const float strength = std::min(1.6f / step.y, 4.0f);
    for (int y = 0; y < enlarged.size.y; ++y) {
        for (int x = 0; x < enlarged.size.x; ++x) {
            // Column 5 at a step of 0.5 falls on 2.75, so source columns 1 to 3 set the limits,
            // cut off at the picture's edge.
            const Pixels nearest((Vec2(x, y) + 0.5f) * step);
            const Pixels first = glm::max(nearest - 1, 0), last = glm::min(nearest + 1, source.size - 1);
            Texel least(255), most(0);
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    least = glm::min(least, source.At(column, row));
                    most = glm::max(most, source.At(column, row));
                }
            }
            const Vec4 value = enlarged.At(x, y);
            enlarged.At(x, y) =
                glm::clamp(value + (value - Vec4(blurred.At(x, y))) * strength, Vec4(least), Vec4(most));
        }
    }
    return enlarged;
}

}  // namespace

Bitmap Bitmap::Padded(int border) const {
    Bitmap padded(size + 2 * border);
    for (int y = 0; y < size.y; ++y) std::copy_n(texels.begin() + y * size.x, size.x, &padded.At(border, y + border));
    return padded;
}

Bitmap Bitmap::Resized(Pixels newSize) const {
    Bitmap result = newSize.y > size.y ? Enlarged(*this, newSize) : Filtered(*this, newSize, STBIR_FILTER_CATMULLROM);
    // Filtering can push a colour above its alpha, which premultiplied texels must not have: (200,
    // 90, 40, 180) becomes (180, 90, 40, 180).
    for (Texel& texel : result.texels) texel = glm::min(texel, texel.a);
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec3> rows;
    rows.reserve(texels.size());
    // PNG rows start at the top, so the bottom-first rows are written in reverse.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) rows.emplace_back(At(x, y));
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, rows.data(), 0)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace gabblo
