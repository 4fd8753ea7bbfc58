#include "engine/text/Fonts.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

#include <SDL_ttf.h>

#include "base/Files.h"
#include "base/Text.h"

namespace gabblo::Fonts {
namespace {

constexpr std::array letterFiles{"Quicksand-Bold.ttf", "NotoSans-Bold.ttf", "NotoSansSymbols2-Regular.ttf",
                                 "NotoSansSymbols-Bold.ttf", "NotoSansThai-Bold.ttf"};
constexpr const char* emojiFile = "NotoColorEmoji.ttf";

// Measured once at a size where rounding does not matter, so that text takes the same room in any window.
constexpr int measuringSize = 1000;
constexpr float emojiAdvance = 1.2f;

class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    TTF_Font* Measuring(int face) { return Open(measuring[face], letterFiles[face], measuringSize); }
    TTF_Font* Emoji() { return Open(emoji, emojiFile, 0); }

    TTF_Font* Drawing(int face, int size) {
        TTF_Font* font = Open(drawing[face], letterFiles[face], size);
        if (std::exchange(drawingSizes[face], size) != size) TTF_SetFontSize(font, size);
        return font;
    }

    std::map<std::string, Character, std::less<>> characters;
    std::map<std::pair<const Character*, const Character*>, float> kernings;

private:
    struct Runtime {
        Runtime() { TTF_Init(); }
        ~Runtime() { TTF_Quit(); }
    };
    using Font = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;

    static TTF_Font* Open(Font& font, const char* file, int size) {
        if (font) return font.get();

        const std::filesystem::path path = Files::AssetDirectory() / "fonts" / file;
        font.reset(TTF_OpenFont(path.c_str(), size));
        if (!font) throw std::runtime_error("Cannot open the font " + path.string());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font.get();
    }

    Runtime runtime;
    std::array<Font, letterFiles.size()> measuring, drawing;
    std::array<int, letterFiles.size()> drawingSizes{};
    Font emoji;
};

/// The shaped advance in ems. The bars keep overhanging ink out of the measure.
float Measure(int face, const std::string& text) {
    TTF_Font* font = Library::Get().Measuring(face);
    int with = 0, without = 0;
    TTF_SizeUTF8(font, ("|" + text + "|").c_str(), &with, nullptr);
    TTF_SizeUTF8(font, "||", &without, nullptr);
    return static_cast<float>(with - without) / measuringSize;
}

Character Describe(std::string_view text) {
    const std::u32string codePoints = Text::Decode(text);
    const char32_t base = codePoints.front();
    const bool isFormatting = (base >= 0x200B && base <= 0x200F) || (base >= 0xFE00 && base <= 0xFE0F);
    if (Text::IsBlank(text)) return {.text = " ", .advance = Measure(0, " "), .isBlank = true};
    if (base < 0x20 || isFormatting) return {.isBlank = true};

    Library& library = Library::Get();
    const std::string clean = Text::Encode(codePoints);

    // Digits and a few signs are in the emoji typeface too, but are emoji only when a selector or a keycap says so.
    const bool mayBeEmoji = base > 0x2122 || codePoints.find_first_of(U"\uFE0F\u20E3") != codePoints.npos;
    if (mayBeEmoji && TTF_GlyphIsProvided32(library.Emoji(), base)) {
        return {.text = clean, .advance = emojiAdvance, .isEmoji = true};
    }
    for (int face = 0; face < std::ssize(letterFiles); ++face) {
        if (TTF_GlyphIsProvided32(library.Measuring(face), base)) return {clean, face, Measure(face, clean)};
    }
    return {"\uFFFD", 1, Measure(1, "\uFFFD")};
}

Bitmap Render(TTF_Font* font, const std::string& text) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + (surface->h - 1 - y) * (surface->pitch / 4);
        for (int x = 0; x < surface->w; ++x) {
            // Emoji come premultiplied, and letters as pure white with an alpha.
            const Texel texel(row[x] >> 16, row[x] >> 8, row[x], row[x] >> 24);
            bitmap.At(x, y) = glm::min(texel, texel.a);
        }
    }
    return bitmap;
}

Raster Cropped(const Raster& raster) {
    Pixels first = raster.bitmap.size, last(-1);
    for (int y = 0; y < raster.bitmap.size.y; ++y) {
        for (int x = 0; x < raster.bitmap.size.x; ++x) {
            if (raster.bitmap.At(x, y).a == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    Bitmap ink(glm::max(last - first + 1, 0));
    for (int y = 0; y < ink.size.y; ++y)
        std::copy_n(&raster.bitmap.At(first.x, first.y + y), ink.size.x, &ink.At(0, y));
    return {std::move(ink), raster.corner + first};
}

/// Stamps a disc on every texel of the edge, whose coverage tells how far into that texel the ink reaches.
Raster Grown(const Raster& raster, float spread) {
    const int reach = static_cast<int>(std::ceil(spread)) + 1, side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) disc.push_back(RoundToInt((spread - glm::length(Vec2(x, y))) * 255));
    }

    const Bitmap ink = raster.bitmap.Padded(reach);
    std::vector<int> coverage(ink.texels.size());
    for (int y = reach; y < ink.size.y - reach; ++y) {
        for (int x = reach; x < ink.size.x - reach; ++x) {
            const int own = ink.At(x, y).a;
            const int leastNear =
                std::min({ink.At(x - 1, y).a, ink.At(x + 1, y).a, ink.At(x, y - 1).a, ink.At(x, y + 1).a});
            if (own == 0 || leastNear == 255) continue;
            for (int row = 0; row < side; ++row) {
                int* to = &coverage[(y - reach + row) * ink.size.x + x - reach];
                for (int i = 0; i < side; ++i) to[i] = std::max(to[i], disc[row * side + i] + own);
            }
        }
    }

    Bitmap grown(ink.size);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        grown.texels[i] = Texel(std::clamp<int>(coverage[i], ink.texels[i].a, 255));
    return {std::move(grown), raster.corner - reach};
}

}  // namespace

const Character& Find(std::string_view character) {
    auto& known = Library::Get().characters;
    const auto found = known.find(character);
    return found != known.end() ? found->second : known.emplace(character, Describe(character)).first->second;
}

float Kerning(const Character& first, const Character& second) {
    if (first.face != second.face || first.isEmoji || second.isEmoji || first.isBlank || second.isBlank) return 0;

    const auto [entry, isNew] = Library::Get().kernings.try_emplace({&first, &second});
    if (isNew) entry->second = Measure(first.face, first.text + second.text) - first.advance - second.advance;
    return entry->second;
}

Raster RasteriseLetter(const Character& character, int emPixels, float spread) {
    TTF_Font* font = Library::Get().Drawing(character.face, emPixels);
    Bitmap bitmap = Render(font, character.text);

    // The surface starts at the pen and at the ascent, unless ink reaches beyond them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, Text::Decode(character.text).front(), &left, nullptr, nullptr, &top, nullptr);
    const Pixels corner{std::min(left, 0), std::max(top, TTF_FontAscent(font)) - bitmap.size.y};
    const Raster letter = Cropped({std::move(bitmap), corner});
    return spread > 0 ? Grown(letter, spread) : letter;
}

Bitmap RasteriseEmoji(const std::string& emoji) {
    // The typeface's ligatures are spelt without selectors.
    std::u32string codePoints = Text::Decode(emoji);
    std::erase_if(codePoints, [](char32_t c) { return c == 0xFE0E || c == 0xFE0F; });
    return Render(Library::Get().Emoji(), Text::Encode(codePoints));
}

}  // namespace gabblo::Fonts
