#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

/// The game's typefaces, opened at first use, and the system's for scripts that they lack, opened when a character
/// first needs one. They need no graphics context. Main thread only.
namespace gabblo::Fonts {

/// What a reader counts as one: a letter with its accents, or a joined emoji.
struct Character {
    std::string text;
    int face = 0;
    float advance = 0;  ///< in ems, for emoji and blanks, which are not shaped
    bool isEmoji = false;
    bool isBlank = false;
};

/// In the first typeface that has all of it; when none has, in the letter's own with boxes for the accents that it
/// lacks, or as a replacement mark when no typeface has the letter. The result lives for good.
const Character& Find(std::string_view character);

/// Whether `Find` may look among the system's typefaces. They are allowed unless this says otherwise.
void AllowSystemFonts(bool allowed);

/// One shape of a typeface.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    Vec2 offset;  ///< in ems, from the left end of its character on the baseline
};

/// What shaping made of one character.
struct Shaped {
    float advance = 0;  ///< in ems; a ligature's width goes to its first character
    std::vector<Glyph> glyphs;
};

/// Characters of one typeface and direction, in reading order, each a view into `context`, which may hold more
/// text around them for the letters at either end to join. One result for each character.
std::vector<Shaped> Shape(std::string_view context, std::span<const std::string_view> characters, int face,
                          bool rightToLeft);

struct Raster {
    Bitmap bitmap;
    Pixels corner;  ///< the bitmap's bottom-left, from the pen on the baseline
};

/// In white, and grown by `spread` pixels all round.
Raster RasteriseLetter(const Glyph& glyph, int emPixels, float spread);

/// At the typeface's one size. Empty when it has no such emoji.
Bitmap RasteriseEmoji(const std::string& emoji);

}  // namespace gabblo::Fonts
