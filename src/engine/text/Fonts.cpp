/*
 * Chooses a typeface for each character, shapes runs with HarfBuzz and turns glyphs into bitmaps
 * with FreeType. Find caches what Describe decides: a blank, an emoji or a face number. That
 * number goes into Shape, whose glyphs carry it on to RasteriseLetter, while emoji skip Shape and
 * go by their text to RasteriseEmoji. All of them share one Library, built at first use, which
 * only ever appends faces, so a face number stays valid once given out.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace gabblo::Fonts {
namespace {

// The order is the preference: FaceFor takes the first that fits, and the first file also sets the
// width of a space. Positions here are the face numbers.
constexpr std::array letterFiles{"Quicksand-Bold.ttf", "NotoSans-Bold.ttf", "NotoSansSymbols2-Regular.ttf",
                                 "NotoSansSymbols-Bold.ttf", "NotoSansThai-Bold.ttf"};
constexpr const char* emojiFile = "NotoColorEmoji.ttf";
// An index into letterFiles, here NotoSans-Bold.ttf, so it has to follow when that list is
// reordered.
constexpr int replacementFace = 1;
constexpr float emojiAdvance = 1.2f;

struct FreeType {
    FreeType() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    }
    ~FreeType() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
};

/// One typeface, shaped by HarfBuzz and drawn by FreeType from the same mapped file.
class Face {
public:
    Face(FT_Library freeType, const std::string& file, int index) : freeType(freeType), index(index) {
        blob.reset(hb_blob_create_from_file_or_fail(file.c_str()));
        if (!blob) throw std::runtime_error("Cannot open the font " + file);
        hb_face_t* face = hb_face_create(blob.get(), index);
        unitsPerEm = static_cast<float>(hb_face_get_upem(face));
        font.reset(hb_font_create(face));
        // The font holds its own reference to the face, so only the local one ends here.
        hb_face_destroy(face);
        // Measured unhinted, in font units, so that text takes the same room in any window.
        hb_font_set_scale(font.get(), static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
    }

    bool Has(char32_t c) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font.get(), c, &glyph);
    }

    hb_font_t* Shaper() const { return font.get(); }

    FT_Face Drawing(int pixels) {
        const FT_Face face = Opened();
        // Compares and records in one step: requests for 40, 40 and 64 pixels set the size twice.
        // When the face did not open, the size stays unrecorded.
        if (face && std::exchange(drawingSize, pixels) != pixels) FT_Set_Pixel_Sizes(face, 0, pixels);
        return face;
    }

    /// A typeface of bitmaps, at its largest size, which scales down best.
    FT_Face Strike() {
        const FT_Face face = Opened();
        // An outline typeface has no fixed sizes and so no strike.
        if (!face || face->num_fixed_sizes == 0) return nullptr;
        if (std::exchange(drawingSize, largestStrike) != largestStrike) {
            const std::span sizes(face->available_sizes, static_cast<std::size_t>(face->num_fixed_sizes));
            const auto largest = std::ranges::max_element(sizes, {}, &FT_Bitmap_Size::height) - sizes.begin();
            if (FT_Select_Size(face, static_cast<FT_Int>(largest)) != 0) return nullptr;
        }
        return face;
    }

    float unitsPerEm = 1000;

private:
    // No pixel size is negative, so Drawing and Strike can share drawingSize without taking the
    // other's size for their own.
    static constexpr int largestStrike = -1;

    // Waits for the first drawing, since Has and shaping need only HarfBuzz. A failure leaves
    // `drawing` null, so the next call tries again.
    FT_Face Opened() {
        if (!drawing) {
            unsigned length = 0;
            const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob.get(), &length));
            FT_Face face = nullptr;
            if (FT_New_Memory_Face(freeType, data, length, index, &face) != 0) return nullptr;
            drawing.reset(face);
        }
        return drawing.get();
    }

    FT_Library freeType;
    int index;
    // FreeType reads from the blob's memory without copying it. Members end in reverse order, so
    // `drawing` has to stay declared after `blob`.
    std::unique_ptr<hb_blob_t, decltype([](hb_blob_t* blob) { hb_blob_destroy(blob); })> blob;
    std::unique_ptr<hb_font_t, decltype([](hb_font_t* font) { hb_font_destroy(font); })> font;
    std::unique_ptr<FT_FaceRec_, decltype([](FT_Face face) { FT_Done_Face(face); })> drawing;
    int drawingSize = 0;  // in pixels, or the largest strike
};

using Buffer = std::unique_ptr<hb_buffer_t, decltype([](hb_buffer_t* buffer) { hb_buffer_destroy(buffer); })>;

/// The glyphs of `length` bytes from `start`, with the text around them as context, from left to right.
Buffer ShapeRun(Face& typeface, std::string_view context, std::size_t start, std::size_t length, bool rightToLeft) {
    Buffer buffer(hb_buffer_create());
    // HarfBuzz numbers clusters by byte offset into the whole context, not into the run: a run
    // that starts at byte 5 has 5 as its lowest cluster. Shape relies on this to match glyphs to
    // characters.
    hb_buffer_add_utf8(buffer.get(), context.data(), static_cast<int>(context.size()), static_cast<unsigned>(start),
                       static_cast<int>(length));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, which is script and language. The direction has to be set
    // before it, or it would be guessed from the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(typeface.Shaper(), buffer.get(), nullptr, 0);
    return buffer;
}

/// The file and index of a system typeface that has every one of the code points, preferring a bold sans-serif one.
std::optional<std::pair<std::string, int>> SystemFontFor(std::u32string_view codePoints) {
    // Ended at exit, or what it keeps would count as leaked.
    static const struct FontConfig {
        FontConfig() : ready(FcInit()) {}
        ~FontConfig() {
            if (ready) FcFini();
        }
        bool ready;
    } fontConfig;
    if (!fontConfig.ready) return std::nullopt;

    using Pattern = std::unique_ptr<FcPattern, decltype([](FcPattern* pattern) { FcPatternDestroy(pattern); })>;
    const Pattern pattern(FcPatternCreate());
    FcCharSet* wanted = FcCharSetCreate();
    for (const char32_t c : codePoints) FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
    // The pattern keeps its own hold on the set, so this one can go.
    FcCharSetDestroy(wanted);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontSort expects a pattern that has been through both substitutions, the configuration's
    // before the defaults.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultMatch;
    const std::unique_ptr<FcFontSet, decltype([](FcFontSet* set) { FcFontSetDestroy(set); })> sorted(
        FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    // The set is ordered by closeness to the pattern, so the first typeface to pass every test
    // below is the preferred one.
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        const FcPattern* font = sorted->fonts[i];
        FcCharSet* has = nullptr;
        FcChar8 *file = nullptr, *format = nullptr;
        FcBool isColor = FcFalse;
        int index = 0;
        // The character set in the pattern is a wish and not a filter, so each candidate is
        // checked for every code point.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
            !std::ranges::all_of(codePoints, [has](char32_t c) { return FcCharSetHasChar(has, c); }))
            continue;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        // A property that is absent leaves the starting value, so the typeface counts as
        // uncoloured and as the first in its file.
        FcPatternGetBool(font, FC_COLOR, 0, &isColor);
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // HarfBuzz shapes only OpenType outlines, and colour typefaces are emoji, which are drawn apart.
        const bool isOutline = FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                               (std::string_view(reinterpret_cast<const char*>(format)) == "TrueType" ||
                                std::string_view(reinterpret_cast<const char*>(format)) == "CFF");
        // The path belongs to the sorted set, which is freed on return, hence the copy into a
        // string.
        if (isOutline && !isColor) return std::pair{std::string(reinterpret_cast<const char*>(file)), index};
    }
    return std::nullopt;
}

// Owns the FreeType library, every open face and the tables of described characters.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    // Unchecked: the number has to come from FaceFor or be replacementFace, and its -1 must be
    // dealt with before.
    Face& At(int face) { return *faces[face]; }

    // Kept out of `faces`, so that FaceFor cannot choose it for a letter.
    Face& Emoji() {
        if (!emoji)
            emoji =
                std::make_unique<Face>(freeType.library, (Files::AssetDirectory() / "fonts" / emojiFile).string(), 0);
        return *emoji;
    }

    /// The first typeface that has every one of them, or -1.
    int FaceFor(std::u32string_view codePoints) {
        const auto hasAll = [&](std::size_t face) {
            return std::ranges::all_of(codePoints, [&](char32_t c) { return faces[face]->Has(c); });
        };
        // Without the system's typefaces only the game's own count, even if others were opened
        // earlier, so the answer does not depend on what was looked up before.
        const std::size_t searched = systemAllowed ? faces.size() : letterFiles.size();
        for (std::size_t face = 0; face < searched; ++face) {
            // An empty string fits face 0 at once, so the code after this loop has at least one
            // code point to work with.
            if (hasAll(face)) return static_cast<int>(face);
        }
        if (!systemAllowed) return -1;

        const std::u32string wanted(codePoints);
        if (unfound.contains(wanted)) return -1;
        const auto found = SystemFontFor(codePoints);
        if (!found) {
            unfound.insert(wanted);
            return -1;
        }
        // Characters that lead to the same file and index share one face. The -1 goes in first, so
        // a file that fails to open stays marked and is not tried again.
        const auto [known, isNew] = systemFaces.try_emplace(*found, -1);
        if (isNew) {
            try {
                faces.push_back(std::make_unique<Face>(freeType.library, found->first, found->second));
                known->second = static_cast<int>(faces.size()) - 1;
                Log::Info("Drawing U+{:04X} with {}", static_cast<std::uint32_t>(codePoints.front()), found->first);
            } catch (const std::exception& error) {
                Log::Warning("{}: what it would draw shows as replacement marks", error.what());
            }
        }
        // Fontconfig's account of a typeface is checked against HarfBuzz's. A face that was open
        // already has failed the search above, so it ends here too, and the string is remembered
        // as unfound.
        if (known->second < 0 || !hasAll(static_cast<std::size_t>(known->second))) {
            unfound.insert(wanted);
            return -1;
        }
        return known->second;
    }

    float SpaceAdvance() {
        hb_codepoint_t glyph = 0;
        // Read straight from the font, without shaping. An advance of 250 at 1000 units per em
        // gives 0.25 ems.
        hb_font_get_nominal_glyph(faces[0]->Shaper(), ' ', &glyph);
        return static_cast<float>(hb_font_get_glyph_h_advance(faces[0]->Shaper(), glyph)) / faces[0]->unitsPerEm;
    }

    /// One table with the system's typefaces, and one without.
    std::array<std::map<std::string, Character, std::less<>>, 2> characters;
    bool systemAllowed = true;

private:
    Library() {
        // A file that cannot be opened throws out of Get. The static is then still unbuilt, so the
        // next call starts over.
        for (const char* file : letterFiles) {
            faces.push_back(
                std::make_unique<Face>(freeType.library, (Files::AssetDirectory() / "fonts" / file).string(), 0));
        }
    }

    // Declared before the faces so that it is made first and ended last: closing the library would
    // free FreeType's faces under their owners.
    FreeType freeType;
    std::vector<std::unique_ptr<Face>> faces;                // the game's own first
    std::map<std::pair<std::string, int>, int> systemFaces;  // -1 for one that cannot be opened
    std::set<std::u32string> unfound;                        // searching takes milliseconds
    std::unique_ptr<Face> emoji;
};

// Needs at least one code point, as it reads the first without a test. The order of the checks
// matters: blanks, then invisible controls, then emoji, then letters.
Character Describe(std::string_view text) {
    const std::u32string codePoints = Text::Decode(text);
    const char32_t base = codePoints.front();
    // Zero-width characters and direction marks, then the variation selectors.
    const bool isFormatting = (base >= 0x200B && base <= 0x200F) || (base >= 0xFE00 && base <= 0xFE0F);
    Library& library = Library::Get();
    if (Text::IsBlank(text)) return {.text = " ", .advance = library.SpaceAdvance(), .isBlank = true};
    // Empty text and no advance, so that it takes no room, unlike the blank above.
    if (base < 0x20 || isFormatting) return {.isBlank = true};

    const std::string clean = Text::Encode(codePoints);

    // Digits and a few signs are in the emoji typeface too, but are emoji only when a selector or a keycap says so.
    const bool mayBeEmoji = base > 0x2122 || codePoints.find_first_of(U"\uFE0F\u20E3") != codePoints.npos;
    // The digit 1 alone stays a letter, but followed by U+FE0F and U+20E3 it passes. U+2122 itself
    // needs a selector, and anything above it needs only a glyph in the emoji typeface.
    if (mayBeEmoji && library.Emoji().Has(base)) {
        return {.text = clean, .advance = emojiAdvance, .isEmoji = true};
    }
    // One typeface draws the whole character, so that its accents sit where that typeface puts them. When none has
    // them all, the letter keeps its own and the accents that it lacks show as boxes.
    std::u32string shown = codePoints;
    // Left out of the search but kept in `clean`, so a typeface that lacks an invisible code point
    // can still be chosen. If nothing remains, face 0 is the answer.
    std::erase_if(shown, Text::IsInvisible);
    int face = library.FaceFor(shown);
    if (face < 0) face = library.FaceFor({&base, 1});
    return face >= 0 ? Character{.text = clean, .face = face} : Character{.text = "\uFFFD", .face = replacementFace};
}

/// Stamps a disc on every texel of the edge, whose coverage tells how far into that texel the ink reaches.
Raster Grown(const Raster& raster, float spread) {
    // With a spread of 2 the reach is 3 and the disc 7 texels wide. It holds 510 at the centre,
    // 255 at distance 1, 0 at 2 and -255 at 3. Adding a full texel's 255 gives full cover at
    // distance 2 and none at 3, while a half-covered 128 gives 128 at distance 2, so the soft edge
    // moves outwards unchanged.
    const int reach = static_cast<int>(std::ceil(spread)) + 1, side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) disc.push_back(RoundToInt((spread - glm::length(Vec2(x, y))) * 255));
    }

    // The margin equals the reach and the loops cover only the area inside it, so neither a stamp
    // nor a look at a neighbour leaves the bitmap.
    const Bitmap ink = raster.bitmap.Padded(reach);
    std::vector<int> coverage(ink.texels.size());
    for (int y = reach; y < ink.size.y - reach; ++y) {
        for (int x = reach; x < ink.size.x - reach; ++x) {
            const int own = ink.At(x, y).a;
            const int leastNear =
                std::min({ink.At(x - 1, y).a, ink.At(x + 1, y).a, ink.At(x, y - 1).a, ink.At(x, y + 1).a});
            // A texel with four full neighbours can be skipped: for any other texel, one of those
            // neighbours is a step nearer and stamps at least as much there.
            if (own == 0 || leastNear == 255) continue;
            for (int row = 0; row < side; ++row) {
                int* to = &coverage[(y - reach + row) * ink.size.x + x - reach];
                // The greatest value wins. A sum would thicken the edge wherever discs overlap.
                for (int i = 0; i < side; ++i) to[i] = std::max(to[i], disc[row * side + i] + own);
            }
        }
    }

    Bitmap grown(ink.size);
    // Skipped inner texels may have received nothing, so the original alpha is the lower bound.
    // Sums such as 510 + 255 need the upper one.
    for (std::size_t i = 0; i < coverage.size(); ++i)
        grown.texels[i] = Texel(std::clamp<int>(coverage[i], ink.texels[i].a, 255));
    // The padding moved the bottom-left corner out by the reach on both axes.
    return {std::move(grown), raster.corner - reach};
}

}  // namespace

const Character& Find(std::string_view character) {
    Library& library = Library::Get();
    // The flag is the index: false picks table 0 and true table 1, so an answer found under one
    // setting is not served under the other.
    auto& known = library.characters[library.systemAllowed];
    const auto found = known.find(character);
    // Elements of a map stay in place as it grows, so the reference outlives later calls. Describe
    // runs before anything is stored, so if it throws, nothing is cached.
    return found != known.end() ? found->second : known.emplace(character, Describe(character)).first->second;
}

// Takes effect at the next Find. Neither table is cleared, so switching back finds the earlier
// answers again.
void AllowSystemFonts(bool allowed) {
    Library::Get().systemAllowed = allowed;
}

std::vector<Shaped> Shape(std::string_view context, std::span<const std::string_view> characters, int face,
                          bool rightToLeft) {
    std::vector<Shaped> shaped(characters.size());
    if (characters.empty()) return shaped;

    // Byte offsets into `context`, in the same measure as HarfBuzz's clusters. They have to ascend
    // for the search below, which is why the characters must come in reading order.
    std::vector<std::size_t> starts;
    for (const std::string_view character : characters)
        starts.push_back(static_cast<std::size_t>(character.data() - context.data()));
    const std::size_t end = starts.back() + characters.back().size();

    Face& typeface = Library::Get().At(face);
    const Buffer buffer = ShapeRun(typeface, context, starts.front(), end - starts.front(), rightToLeft);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Finds the last character that starts at or before the cluster. With starts 0, 1 and 4,
    // clusters 1 and 2 both belong to character 1. A ligature carries its lowest cluster, so its
    // first character gets the glyph and the others keep no glyphs and no advance.
    const auto characterOf = [&](unsigned cluster) {
        return static_cast<std::size_t>(std::ranges::upper_bound(starts, cluster) - starts.begin() - 1);
    };

    // The glyphs come from left to right in either direction; a character starts at its leftmost glyph.
    std::vector<float> lefts(characters.size(), std::numeric_limits<float>::infinity());
    std::vector<float> glyphLefts;
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t character = characterOf(infos[i].cluster);
        glyphLefts.push_back(pen);
        // A character without glyphs stays at infinity, which is never read, because the next loop
        // visits only characters that have one.
        lefts[character] = std::min(lefts[character], pen);
        shaped[character].advance += static_cast<float>(positions[i].x_advance) / typeface.unitsPerEm;
        pen += static_cast<float>(positions[i].x_advance) / typeface.unitsPerEm;
    }
    // A loop of its own, since a character's left end is certain only once all its glyphs have
    // been seen.
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t character = characterOf(infos[i].cluster);
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / typeface.unitsPerEm;
        // After shaping, `codepoint` holds a glyph index and no longer a character. Glyphs at 2.0
        // and 2.6 ems in a character that starts at 2.0 get 0 and 0.6 added to their offsets.
        shaped[character].glyphs.push_back(
            {.face = face, .index = infos[i].codepoint, .offset = offset + Vec2(glyphLefts[i] - lefts[character], 0)});
    }
    return shaped;
}

Raster RasteriseLetter(const Glyph& glyph, int emPixels, float spread) {
    const FT_Face face = Library::Get().At(glyph.face).Drawing(emPixels);
    // Unhinted, to match the measures that shaping used.
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};

    const FT_Bitmap& coverage = face->glyph->bitmap;
    // A glyph without ink gives an empty raster, the same as one that fails to load.
    if (coverage.pixel_mode != FT_PIXEL_MODE_GRAY || coverage.width == 0 || coverage.rows == 0) return {};
    const Pixels size(coverage.width, coverage.rows);
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        // FreeType's first row is the top one and a Bitmap's is the bottom one: with 10 rows, y =
        // 0 reads row 9. Rows lie `pitch` bytes apart, which can be more than the width.
        const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(size.y - 1 - y) * coverage.pitch;
        // The coverage goes into every channel, which makes white premultiplied by its alpha.
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = Texel(row[x]);
    }
    // `bitmap_top` measures from the baseline up to the top edge. A top of 30 with 38 rows puts
    // the bottom at -8, below the baseline.
    const Raster letter{std::move(bitmap), {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    return spread > 0 ? Grown(letter, spread) : letter;
}

Bitmap RasteriseEmoji(const std::string& emoji) {
    // The typeface's ligatures are spelt without selectors.
    std::u32string codePoints = Text::Decode(emoji);
    std::erase_if(codePoints, [](char32_t c) { return c == 0xFE0E || c == 0xFE0F; });
    const std::string spelt = Text::Encode(codePoints);

    Face& typeface = Library::Get().Emoji();
    const FT_Face face = typeface.Strike();
    if (!face) return {};
    // Shaping is what turns a joined sequence into its single glyph.
    const Buffer buffer = ShapeRun(typeface, spelt, 0, spelt.size(), false);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);

    // Every emoji fills the strike's whole line, so that all share one size and baseline.
    const float pixelsPerUnit = face->size->metrics.y_ppem / typeface.unitsPerEm;
    // Metrics come in 64ths of a pixel and are rounded outwards: a descender of -1300 becomes -21,
    // and an ascender of 6020 becomes 95.
    Pixels least{0, static_cast<int>(face->size->metrics.descender >> 6)};
    Pixels most{0, static_cast<int>((face->size->metrics.ascender + 63) >> 6)};
    std::vector<Raster> pieces;
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 at = Vec2(pen + positions[i].x_offset, positions[i].y_offset) * pixelsPerUnit;
        // Moves on before the tests below, so a glyph that is skipped still takes up its width.
        pen += static_cast<float>(positions[i].x_advance);
        if (FT_Load_Glyph(face, infos[i].codepoint, FT_LOAD_COLOR) != 0) continue;
        const FT_Bitmap& colour = face->glyph->bitmap;
        if (colour.pixel_mode != FT_PIXEL_MODE_BGRA || colour.width == 0 || colour.rows == 0) continue;

        Bitmap bitmap(Pixels(colour.width, colour.rows));
        for (int y = 0; y < bitmap.size.y; ++y) {
            const unsigned char* row =
                colour.buffer + static_cast<std::ptrdiff_t>(bitmap.size.y - 1 - y) * colour.pitch;
            // FreeType stores blue first, so bytes 2, 1, 0 and 3 are read as red, green, blue and
            // alpha.
            for (int x = 0; x < bitmap.size.x; ++x) {
                // Premultiplied already, but a colour brighter than its cover would add light.
                const Texel texel(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
                bitmap.At(x, y) = glm::min(texel, texel.a);
            }
        }
        const Pixels corner = Pixels(RoundToInt(at.x), RoundToInt(at.y)) +
                              Pixels(face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y);
        // Pieces that stick out of the line widen the box, so that none is cut off.
        least = glm::min(least, corner);
        most = glm::max(most, corner + bitmap.size);
        pieces.push_back({std::move(bitmap), corner});
    }
    if (pieces.empty()) return {};

    // The full advance counts too, which keeps the empty space at the right of the ink.
    most.x = std::max(most.x, RoundToInt(pen * pixelsPerUnit));
    Bitmap drawn(most - least);
    for (const Raster& piece : pieces) {
        // From pen coordinates to the bitmap's own: a piece at the leftmost corner, say -3, lands
        // at 0.
        const Pixels from = piece.corner - least;
        for (int y = 0; y < piece.bitmap.size.y; ++y) {
            for (int x = 0; x < piece.bitmap.size.x; ++x) {
                const Texel over = piece.bitmap.At(x, y);
                // Premultiplied "over": what lies below keeps the share that the new alpha leaves.
                // The product can reach 255 * 255 = 65025, which overflows a byte but fits 16
                // bits.
                Texel& under = drawn.At(from.x + x, from.y + y);
                under =
                    over + Texel(glm::u16vec4(under) * static_cast<std::uint16_t>(255 - over.a) / std::uint16_t{255});
            }
        }
    }
    return drawn;
}

}  // namespace gabblo::Fonts
