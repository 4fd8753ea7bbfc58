/*
 * Packs rasterised glyphs and emoji into shared pages and remembers where each one went. Letter
 * and Emoji round the size, look it up and, on a miss, have Store place the bitmap on a shelf from
 * ShelfFor. BeginFrame has to come before a frame's lookups, as it may drop every piece.
 */
#include "engine/text/GlyphAtlas.h"

namespace gabblo {
namespace {

constexpr int pageSide = 2048;
constexpr int whiteSide = 2;
constexpr float stepsPerDoubling = 4;
constexpr float largestRaster = 400;

/// Small things get up to two texels a pixel, which keeps them sharp wherever they fall between pixels.
int RasterSize(float pixels) {
    const float wanted = std::clamp(pixels + std::min(pixels, 48.0f), 8.0f, largestRaster);
    // Rounds down to quarter steps of a doubling: 20 pixels want 40, whose log2 of 5.32 becomes
    // 5.25, giving 38.
    return RoundToInt(std::exp2(std::floor(std::log2(wanted) * stepsPerDoubling) / stepsPerDoubling));
}

}  // namespace

void GlyphAtlas::BeginFrame() {
    // If the first pages number 2, the limit is 3 and a fourth page clears everything, the limit
    // included, so it is learnt anew.
    if (pageLimit == 0 && !pages.empty()) pageLimit = pages.size() + 1;
    if (pages.size() > pageLimit) *this = {};
}

const AtlasPiece& GlyphAtlas::Letter(const Fonts::Glyph& glyph, float emPixels, float spread) {
    const int size = RasterSize(emPixels);
    // Whole quarter texels make a stable key: 0.1 ems at size 38 is 15.2, kept as 15.
    const int spreadQuarters = RoundToInt(std::min(spread, 0.5f) * size * 4);
    const auto [entry, isNew] = letters.try_emplace({glyph.face, glyph.index, size, spreadQuarters});
    if (isNew) {
        const Fonts::Raster raster = Fonts::RasteriseLetter(glyph, size, spreadQuarters / 4.0f);
        // An empty result is stored too, so a glyph without ink is not rasterised again.
        entry->second = Store(raster.bitmap, raster.corner, size);
    }
    return entry->second;
}

const AtlasPiece& GlyphAtlas::Emoji(const std::string& emoji, float pixels) {
    const int size = RasterSize(pixels);
    const auto [entry, isNew] = emojis.try_emplace({emoji, size});
    if (!isNew) return entry->second;

    const Bitmap native = Fonts::RasteriseEmoji(emoji);
    if (!native.texels.empty()) {
        const Pixels scaled{RoundToInt(static_cast<float>(size) * native.size.x / native.size.y), size};
        entry->second = Store(native.Resized(scaled), Vec2(scaled) / -2.0f, size);
    }
    return entry->second;
}

bool GlyphAtlas::IsPage(const std::shared_ptr<Texture>& texture) const {
    return std::ranges::find(pages, texture) != pages.end();
}

AtlasPiece GlyphAtlas::Store(const Bitmap& bitmap, Vec2 corner, float emPixels) {
    // A clear border lets the edge fade out, and keeps the neighbours from bleeding in.
    const Pixels size = bitmap.size + 2;
    if (bitmap.texels.empty() || size.x > pageSide || size.y > pageSide / 2) return {};

    Shelf& shelf = ShelfFor(size);
    const Pixels at = shelf.next;
    shelf.next.x += size.x;
    shelf.page->Write(at + 1, bitmap);
    return {.page = shelf.page,
            .uv = {Vec2(at) / float{pageSide}, Vec2(at + size) / float{pageSide}},
            .bounds = {(corner - 1.0f) / emPixels, (corner - 1.0f + Vec2(size)) / emPixels}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(Pixels size) {
    for (Shelf& shelf : shelves) {
        // A shelf 24 high takes pieces from 12 to 24 high, which limits the waste.
        const bool suits = size.y <= shelf.height && shelf.height <= size.y * 4 / 3 + 8;
        if (suits && shelf.next.x + size.x <= pageSide) return shelf;
    }

    const int height = (size.y + 7) / 8 * 8;
    if (pages.empty() || usedHeight + height > pageSide) {
        Bitmap white{Pixels(whiteSide)};
        std::ranges::fill(white.texels, Texel(255));
        pages.push_back(std::make_shared<Texture>(Pixels(pageSide)));
        pages.back()->Write({}, std::move(white));
        // Shelves start clear of the white corner, with one row between.
        usedHeight = whiteSide + 1;
    }
    shelves.push_back({pages.back(), {0, usedHeight}, height});
    usedHeight += height;
    return shelves.back();
}

}  // namespace gabblo
