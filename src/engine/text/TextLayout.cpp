#include "engine/text/TextLayout.h"

#include "base/Text.h"
#include "engine/text/RichText.h"

namespace gabblo {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float lineGap = 0.24f;  // in ems
constexpr float shrinkStep = 0.95f;

// Text shrinks this far to keep a word in one piece.
constexpr float leastScaleForWholeWords = 0.6f;
constexpr float leastWrapScale = 0.1f;

}  // namespace

TextLayout::TextLayout(const Request& request) : baseSize(request.size) {
    const Vec2 room{request.room.x > 0 ? request.room.x : unlimited, request.room.y > 0 ? request.room.y : unlimited};
    Shape(request);
    request.wrap ? WrapToFit(room) : BreakLines(unlimited);
    for (const int axis : {0, 1}) {
        if (size[axis] > room[axis]) scale = std::min(scale, room[axis] / size[axis]);
    }
    Place(request.alignment);
}

Vec2 TextLayout::PenAfter(std::size_t characters) const {
    if (characters == 0 || glyphs.empty()) return firstPen;

    const PlacedGlyph& last = glyphs[std::min(characters, glyphs.size()) - 1];
    return last.pen + Vec2(last.Advance(), 0);
}

void TextLayout::Shape(const Request& request) {
    for (const TextSpan& span : request.richText ? ParseRichText(request.text) : std::vector{TextSpan{request.text}}) {
        for (const std::string_view character : Text::Characters(span.text)) {
            PlacedGlyph glyph{.character = &Fonts::Find(character),
                              .size = span.size.value_or(baseSize),
                              .color = span.color,
                              .bold = span.bold,
                              .endsLine = character.ends_with('\n')};
            if (!glyphs.empty())
                glyph.kerning = Fonts::Kerning(*glyphs.back().character, *glyph.character) * glyph.size;
            glyphs.push_back(glyph);
        }
    }
}

TextLayout::Line TextLayout::LineFrom(std::size_t begin, float width) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> wholeWords;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const PlacedGlyph& glyph = glyphs[line.end];
        pen += (line.end > begin ? glyph.kerning : 0) + glyph.Advance();
        if (!glyph.character->isBlank && pen > width && line.end > begin) {
            line.splitsWord = true;
            return wholeWords.value_or(line);
        }

        ++line.end;
        line.height = std::max(line.height, glyph.size);
        if (glyph.endsLine) break;
        if (glyph.character->isBlank) {
            wholeWords = line;
        } else {
            line.width = pen;
        }
    }
    return line;
}

void TextLayout::BreakLines(float width) {
    lines = {LineFrom(0, width)};
    while (lines.back().end < glyphs.size()) lines.push_back(LineFrom(lines.back().end, width));
    if (glyphs.empty()) lines[0].height = baseSize;

    size = {0, -lineGap * lines.back().height};
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.height * (1 + lineGap)};
}

void TextLayout::WrapToFit(Vec2 room) {
    for (;; scale *= shrinkStep) {
        // The slack lets text fit a rectangle that was sized from its own measure.
        BreakLines(room.x / scale + 0.01f);
        if (room.y == unlimited || scale < leastWrapScale) return;

        const bool splitsWord = scale > leastScaleForWholeWords && std::ranges::any_of(lines, &Line::splitsWord);
        if (size.y * scale <= room.y + 0.01f && !splitsWord) return;
    }
}

void TextLayout::Place(Vec2 alignment) {
    float top = size.y * alignment.y;
    for (const Line& line : lines) {
        Vec2 pen{-line.width * alignment.x, top - line.height * (0.5f + middle)};
        if (line.begin == 0) firstPen = pen * scale;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph& glyph = glyphs[i];
            if (i > line.begin) pen.x += glyph.kerning;
            glyph.pen = pen * scale;
            pen.x += glyph.Advance();
            glyph.size *= scale;
        }
        top -= line.height * (1 + lineGap);
    }
}

}  // namespace gabblo
