#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace gabblo {

struct AtlasPiece {
    std::shared_ptr<Texture> page;  ///< null when there is nothing to draw
    Rect uv;
    Rect bounds;  ///< in ems: from a letter's pen, or from an emoji's centre

    Rect Placed(Vec2 origin, float size) const { return {origin + bounds.min * size, origin + bounds.max * size}; }
};

/// Glyphs and emoji, rasterised on demand to suit their size on screen. Sizes go in steps, so that a scale animation
/// adds few pieces. A piece holds until the next frame begins.
class GlyphAtlas {
public:
    /// Starts afresh once pages have piled up.
    void BeginFrame();

    /// `spread` grows the letter by that many ems all round.
    const AtlasPiece& Letter(const Fonts::Glyph& glyph, float emPixels, float spread);
    const AtlasPiece& Emoji(const std::string& emoji, float pixels);

    bool IsPage(const std::shared_ptr<Texture>& texture) const;
    std::size_t PageCount() const { return pages.size(); }

private:
    /// A row of pieces of much the same height.
    struct Shelf {
        std::shared_ptr<Texture> page;
        Pixels next;
        int height;
    };

    AtlasPiece Store(const Bitmap& bitmap, Vec2 corner, float emPixels);
    Shelf& ShelfFor(Pixels size);

    std::map<std::tuple<int, unsigned, int, int>, AtlasPiece> letters;  // by face, glyph, size and spread
    std::map<std::pair<std::string, int>, AtlasPiece> emojis;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int usedHeight = 0;         // of the last page
    std::size_t pageLimit = 0;  // 0 until a frame has shown how many it takes
};

}  // namespace gabblo
