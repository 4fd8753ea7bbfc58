#pragma once

#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

/// The game's typefaces, opened at first use. They need no graphics context. Main thread only.
namespace gabblo::Fonts {

/// What a reader counts as one: a letter with its accents, or a joined emoji.
struct Character {
    std::string text;
    int face = 0;
    float advance = 0;  ///< in ems
    bool isEmoji = false;
    bool isBlank = false;
};

/// In the first typeface that has it, or else as a replacement mark. The result lives for good.
const Character& Find(std::string_view character);

/// In ems, to add to the advance of the first.
float Kerning(const Character& first, const Character& second);

struct Raster {
    Bitmap bitmap;
    Pixels corner;  ///< the bitmap's bottom-left, from the pen on the baseline
};

/// In white, and grown by `spread` pixels all round.
Raster RasteriseLetter(const Character& character, int emPixels, float spread);

/// At the typeface's one size. Empty when it has no such emoji.
Bitmap RasteriseEmoji(const std::string& emoji);

}  // namespace gabblo::Fonts
