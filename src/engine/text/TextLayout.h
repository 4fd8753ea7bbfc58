#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/Fonts.h"

namespace gabblo {

/// One character, placed.
struct PlacedGlyph {
    const Fonts::Character* character;
    std::vector<Fonts::Glyph> shapes;  ///< what to draw of it; none for emoji and blanks
    float advance = 0;                 ///< in ems
    float size;
    std::optional<Color> color;
    bool bold = false;
    bool endsLine = false;
    std::uint8_t level = 0;  ///< odd where it reads right to left
    Vec2 pen;                ///< its left end on the baseline, from the point that the text is aligned to

    float Advance() const { return advance * size; }
    bool ReadsRightToLeft() const { return level % 2 != 0; }
};

/// Text shaped, broken into lines, shrunk to fit and aligned: one glyph for each character. A single line that would
/// shrink too far to read is cut short instead.
class TextLayout {
public:
    struct Request {
        std::string text;
        bool richText = false;
        float size = 0;
        bool wrap = false;
        Vec2 room;       ///< a side that is not positive sets no limit
        Vec2 alignment;  ///< as shares from the top-left corner

        bool operator==(const Request&) const = default;
    };

    /// Where the eye sees the middle of a line, in ems above its baseline.
    static constexpr float middle = 0.34f;

    explicit TextLayout(const Request& request);

    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }

    /// Before shrinking.
    Vec2 Size() const { return size; }

    /// How far it shrank; the glyphs' sizes and pens include this.
    float Scale() const { return scale; }

    /// Where the pen stands after that many characters, in reading order.
    Vec2 PenAfter(std::size_t characters) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
        bool splitsWord = false;
    };

    void Shape(const Request& request);
    Line LineFrom(std::size_t begin, float width) const;
    void BreakLines(float width);
    void CutToFit(float width);
    void WrapToFit(Vec2 room);
    void Place(Vec2 alignment);

    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    float baseSize;
    Vec2 size;
    Vec2 firstPen;
    float scale = 1;
};

}  // namespace gabblo
