/*
 * Lays text out in a fixed order, all within the constructor. Shaping fills the glyphs with
 * advances in ems and sizes before any shrinking; breaking then groups them into lines and
 * measures the whole. A text too big for its room is wrapped again at smaller scales, cut short or
 * simply scaled down. Placing comes last and writes the scale into the glyphs, so their sizes and
 * pens are final while the lines and the total size stay unscaled.
 */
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

// A single line that needs more is cut short with an ellipsis.
constexpr float leastLineScale = 0.5f;

// Accents beyond these on one letter would stack out of any line.
constexpr std::size_t maxMarks = 4;

bool IsShaped(const Fonts::Character& character) {
    return !character.isEmoji && !character.isBlank;
}

}  // namespace

TextLayout::TextLayout(const Request& request) : baseSize(request.size) {
    // Infinity lets the comparisons below hold without a special case for a side that has no
    // limit.
    const Vec2 room{request.room.x > 0 ? request.room.x : unlimited, request.room.y > 0 ? request.room.y : unlimited};
    Shape(request);
    request.wrap ? WrapToFit(room) : BreakLines(unlimited);
    // The cut leaves a line that fits once it is scaled by half: in a room of 100, a line of 250
    // is cut to at most 200.
    if (!request.wrap && lines.size() == 1 && size.x * leastLineScale > room.x) CutToFit(room.x / leastLineScale);
    for (const int axis : {0, 1}) {
        // Wrapped text can still be too large here, as when one letter is wider than the room or
        // the wrapping gave up on the height.
        if (size[axis] > room[axis]) scale = std::min(scale, room[axis] / size[axis]);
    }
    Place(request.alignment);
}

Vec2 TextLayout::PenAfter(std::size_t characters) const {
    if (characters == 0 || glyphs.empty()) return firstPen;

    const PlacedGlyph& last = glyphs[std::min(characters, glyphs.size()) - 1];
    // A pen is a glyph's left end, which for a letter read from right to left is already the side
    // where the next one goes.
    return last.ReadsRightToLeft() ? last.pen : last.pen + Vec2(last.Advance(), 0);
}

void TextLayout::Shape(const Request& request) {
    // The views collected below point into this copy, so it has to live until shaping is done.
    const std::string text = Text::LimitMarks(request.text, maxMarks);
    std::vector<std::string_view> views, contexts;
    for (const TextSpan& span : request.richText ? ParseRichText(text) : std::vector{TextSpan{text}}) {
        for (const std::string_view character : Text::Characters(span.text)) {
            glyphs.push_back({.character = &Fonts::Find(character),
                              .size = span.size.value_or(baseSize),
                              .color = span.color,
                              .bold = span.bold,
                              .endsLine = character.ends_with('\n')});
            views.push_back(character);
            contexts.push_back(span.text);
        }
    }

    // Found for the whole text at once, so that a change of style does not cut the reading
    // direction in two.
    const std::vector<std::uint8_t> levels = Text::DirectionLevels(views);
    for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i].level = levels[i];

    // Shaped in runs of one typeface, direction and span, so that letters join and kern with their neighbours.
    for (std::size_t begin = 0, end; begin < glyphs.size(); begin = end) {
        const Fonts::Character& first = *glyphs[begin].character;
        end = begin + 1;
        if (!IsShaped(first)) {
            glyphs[begin].advance = first.advance;
            continue;
        }
        // A replacement mark stands for a character that no typeface has, so it is shaped on its own.
        if (first.text != views[begin]) {
            const std::string_view own = first.text;
            const Fonts::Shaped shaped = Fonts::Shape(own, {&own, 1}, first.face, false).front();
            glyphs[begin].advance = shaped.advance;
            glyphs[begin].shapes = shaped.glyphs;
            continue;
        }
        const auto joins = [&](std::size_t i) {
            const Fonts::Character& next = *glyphs[i].character;
            // Comparing where the contexts start tells whether two characters come from the same
            // span. The check of the text keeps replacement marks out of the run.
            return IsShaped(next) && next.face == first.face && next.text == views[i] && levels[i] == levels[begin] &&
                   contexts[i].data() == contexts[begin].data();
        };
        while (end < glyphs.size() && joins(end)) ++end;

        const std::vector<Fonts::Shaped> shaped =
            Fonts::Shape(contexts[begin], std::span(views).subspan(begin, end - begin), first.face,
                         glyphs[begin].ReadsRightToLeft());
        for (std::size_t i = begin; i < end; ++i) {
            glyphs[i].advance = shaped[i - begin].advance;
            glyphs[i].shapes = shaped[i - begin].glyphs;
        }
    }
}

// Takes characters until one that is not blank passes the width, then goes back to the last blank
// if there was one. With advances of 10 and a width of 35, "ab cd" overflows at the c with 40, so
// the line holds "ab " and has a width of 20, as trailing blanks do not count.
TextLayout::Line TextLayout::LineFrom(std::size_t begin, float width) const {
    Line line{.begin = begin, .end = begin};
    std::optional<Line> wholeWords;
    float pen = 0;
    while (line.end < glyphs.size()) {
        const PlacedGlyph& glyph = glyphs[line.end];
        pen += glyph.Advance();
        // The first character is taken however wide it is; otherwise a narrow room would give
        // empty lines and `BreakLines` would not end.
        if (!glyph.character->isBlank && pen > width && line.end > begin) {
            // The copy in `wholeWords` was made before this mark, so only a line without a blank
            // to go back to reports a split word.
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
    // Empty text keeps one line of the base size, which gives it a height and a place for the pen.
    if (glyphs.empty()) lines[0].height = baseSize;

    // Starting one gap below zero leaves the gap under the last line out: two lines of 20 give
    // -4.8 + 24.8 + 24.8 = 44.8.
    size = {0, -lineGap * lines.back().height};
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.height * (1 + lineGap)};
}

void TextLayout::CutToFit(float width) {
    const std::string_view ellipsis = "…";
    // Copied from the last glyph for its size, colour and boldness. There is one, as the line was
    // too wide for its room.
    PlacedGlyph mark = glyphs.back();
    mark.character = &Fonts::Find(ellipsis);
    const Fonts::Shaped shaped = Fonts::Shape(ellipsis, {&ellipsis, 1}, mark.character->face, false).front();
    mark.advance = shaped.advance;
    mark.shapes = shaped.glyphs;
    mark.endsLine = false;

    float pen = mark.Advance();
    std::size_t kept = 0;
    while (kept < glyphs.size() && pen + glyphs[kept].Advance() <= width) pen += glyphs[kept++].Advance();
    glyphs.resize(kept);
    while (!glyphs.empty() && glyphs.back().character->isBlank) glyphs.pop_back();
    // The ellipsis takes the direction of the letter before it, so that it lands at that letter's
    // reading end.
    if (!glyphs.empty()) mark.level = glyphs.back().level;
    glyphs.push_back(std::move(mark));
    BreakLines(unlimited);
}

void TextLayout::WrapToFit(Vec2 room) {
    // Breaking at the room divided by the scale gives the lines as they fit after shrinking: a
    // room of 200 at a scale of 0.5 takes lines of 400. Split words count as a failure only above
    // `leastScaleForWholeWords`, and below `leastWrapScale` the text is taken as it is.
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
        // Puts the middle that the eye sees at half the line's height: a line of 20 centred on the
        // origin has its top at 10 and its baseline at 10 - 16.8 = -6.8, which is 6.8 below the
        // middle.
        Vec2 pen{-line.width * alignment.x, top - line.height * (0.5f + middle)};
        const float start = pen.x;
        // The advance is read before the size is scaled, as the pen moves in unscaled units. Each
        // glyph may pass through here just once, or it would shrink twice.
        const auto put = [&](PlacedGlyph& glyph) {
            glyph.pen = pen * scale;
            pen.x += glyph.Advance();
            glyph.size *= scale;
        };

        // Blanks at the end of a line take no room, and so stay at its end whichever way it reads.
        std::size_t shown = line.end;
        while (shown > line.begin && glyphs[shown - 1].character->isBlank) --shown;
        std::vector<std::uint8_t> levels;
        for (std::size_t i = line.begin; i < shown; ++i) levels.push_back(glyphs[i].level);
        for (const std::size_t i : Text::VisualOrder(levels)) put(glyphs[line.begin + i]);
        const float end = pen.x;
        for (std::size_t i = shown; i < line.end; ++i) put(glyphs[i]);

        if (line.begin == 0) {
            const bool readsRightToLeft = !glyphs.empty() && glyphs.front().ReadsRightToLeft();
            firstPen = Vec2(readsRightToLeft ? end : start, pen.y) * scale;
        }
        top -= line.height * (1 + lineGap);
    }
}

}  // namespace gabblo
