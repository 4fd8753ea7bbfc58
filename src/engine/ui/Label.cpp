/*
 * Draws laid-out text with its shadow, outline, emoji and caret, and answers where a caret stands
 * or a pointer falls. Measuring, drawing and hit testing all get their layout from `LaidOutIn`,
 * which keeps the latest one and builds another when the request differs. Glyph pens are relative
 * to one origin in the rectangle, so every use adds the same `Origin`. A label that serves as a
 * placeholder also asks the field's label for its caret and takes the room beside it.
 */
#include "engine/ui/Label.h"

#include "base/Text.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiMesh.h"

namespace gabblo {
namespace {

// In ems.
constexpr float boldSpread = 0.02f;
constexpr float emojiSize = 1.08f;

// Accents and tails may reach this far beyond the rectangle; nothing else does.
constexpr float inkMargin = 0.3f;

// Between a caret and the placeholder beside it.
constexpr float caretGap = 0.15f;

float Share(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

/// The point of the area from which the glyphs are placed.
Vec2 Origin(Rect area, const TextStyle& style) {
    // Only the sides make way for the outline. Vertically a share of 0 is the top, hence the mix
    // from max to min.
    const Rect inside = area.Inset(style.outline);
    return {Mix(inside.min.x, inside.max.x, Share(style.align)),
            Mix(area.max.y, area.min.y, Share(style.verticalAlign))};
}

void DrawLetter(UiMesh& mesh, const PlacedGlyph& glyph, Vec2 origin, float spread, Color color) {
    if (color.a <= 0) return;

    for (const Fonts::Glyph& shape : glyph.shapes) {
        const AtlasPiece& piece =
            mesh.Atlas().Letter(shape, glyph.size * mesh.PixelScale(), spread + (glyph.bold ? boldSpread : 0));
        const Vec2 pen = origin + glyph.pen + shape.offset * glyph.size;
        if (piece.page) mesh.Piece(piece.Placed(pen, glyph.size), piece, color);
    }
}

/// Whether everything that the glyphs put down lies within `allowed`.
bool InkWithin(UiMesh& mesh, const TextLayout& layout, Vec2 origin, Rect allowed) {
    // Two opposite corners are enough for an upright rectangle.
    const auto inside = [&](Rect placed) { return allowed.Contains(placed.min) && allowed.Contains(placed.max); };
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        for (const Fonts::Glyph& shape : glyph.shapes) {
            // Measured without the outline, for which the caller has already widened `allowed`.
            const AtlasPiece& piece =
                mesh.Atlas().Letter(shape, glyph.size * mesh.PixelScale(), glyph.bold ? boldSpread : 0);
            if (piece.page && !inside(piece.Placed(origin + glyph.pen + shape.offset * glyph.size, glyph.size)))
                return false;
        }
    }
    return true;
}

void DrawEmoji(UiMesh& mesh, const PlacedGlyph& glyph, Vec2 origin, float opacity) {
    const float size = glyph.size * emojiSize;
    const Vec2 centre = origin + glyph.pen + Vec2(glyph.character->advance / 2, TextLayout::middle) * glyph.size;
    const AtlasPiece& piece = mesh.Atlas().Emoji(glyph.character->text, size * mesh.PixelScale());
    // Tinted by opacity alone, so an emoji keeps its own colours.
    if (piece.page) mesh.Piece(piece.Placed(centre, size), piece, Color{}.WithAlpha(opacity));
}

}  // namespace

struct Label::Cache {
    TextLayout::Request request;
    // Built from the member above, which therefore has to be declared first.
    TextLayout layout{request};
};

Label::Label() = default;

// Defined where `Cache` is complete, as destroying the cache needs the whole type.
Label::~Label() = default;

Vec2 Label::PreferredSize() {
    // A side of 0 sets no limit, so the height is free and, without wrapping, the width too. The
    // outline is added back below because `LaidOutIn` takes it off.
    const Vec2 room{style.wrap ? Owner().Size().x : 0, 0};
    return LaidOutIn(room).Size() + Vec2(2 * style.outline, 0);
}

void Label::Draw(UiMesh& mesh, Rect area) {
    if (text.empty() && !caret) return;

    TextStyle look = style;
    // Has to come before the layout, which depends on both the area and the alignment that this
    // may change.
    if (caretOf && caretOf->text.empty()) std::tie(area, look.align) = BesideCaret(area);
    const TextLayout& layout = LaidOutIn(area.Size(), look.align);
    // A size of 0 has to stop here, as the outline is divided by it below. The area is widened by
    // the text's own width, since text can reach beyond its rectangle.
    if (look.size <= 0 || !mesh.Shows(area.Inset(-std::max(layout.Size().x, look.size)))) return;

    // Clipping costs a draw call of its own, so only what would reach out is clipped.
    const Vec2 origin = Origin(area, look);
    const Rect allowed = area.Inset(-(look.outline + std::abs(look.shadow) + inkMargin * look.size * layout.Scale()));
    if (!InkWithin(mesh, layout, origin, allowed)) mesh.ClipTo(allowed);

    // Layer by layer, so that no outline covers the letter before it.
    const auto drawBacking = [&](float drop) {
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            // The outline fades with its letter: 0.5 on a letter of 0.5 gives 0.25.
            const Color color = look.outlineColor.WithAlpha(look.outlineColor.a * glyph.color.value_or(look.color).a);
            DrawLetter(mesh, glyph, origin - Vec2(0, drop * layout.Scale()), look.outline / look.size, color);
        }
    };
    if (look.shadow != 0) drawBacking(look.shadow);
    if (look.outline > 0) drawBacking(0);
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const Color color = glyph.color.value_or(look.color);
        glyph.character->isEmoji ? DrawEmoji(mesh, glyph, origin, color.a) : DrawLetter(mesh, glyph, origin, 0, color);
    }

    if (caret) {
        const Vec2 centre = CaretCentre(layout, area, *caret);
        const float size = look.size * layout.Scale();
        // At a size of 20 the caret is 1.4 wide and 21 high.
        mesh.RoundedRect(Rect::Centred(centre, Vec2(0.07f, 1.05f) * size), size, look.color);
    }
}

Vec2 Label::CaretCentre(const TextLayout& layout, Rect area, std::size_t characters) const {
    return Origin(area, style) + layout.PenAfter(characters) +
           Vec2(0, TextLayout::middle * style.size * layout.Scale());
}

std::pair<Rect, Align> Label::BesideCaret(Rect area) {
    Label& field = *caretOf;
    const Rect fieldArea = field.Owner().LocalRect();
    // The field is empty when this is called, so its caret stands after 0 characters.
    const Vec2 caretCentre = field.CaretCentre(field.LaidOutIn(fieldArea.Size()), fieldArea, 0);
    // The two labels may have different parents and scales, so the point goes through world space.
    const float caretX = Owner().ToLocal(field.Owner().ToWorld(Vec3(caretCentre, 0))).x;

    // On the side that the field's text will take, which in a centred field is the way that this text reads.
    const std::vector<std::string_view> characters = Text::Characters(text);
    const bool readsRightToLeft = !characters.empty() && Text::DirectionLevels(characters).front() % 2 != 0;
    const bool before = field.style.align == Align::End || (field.style.align == Align::Centre && readsRightToLeft);
    const float gap = caretGap * style.size;
    Rect beside = area;
    if (before) {
        beside.max.x = std::min(area.max.x, caretX - gap);
    } else {
        beside.min.x = std::max(area.min.x, caretX + gap);
    }
    // With no room left beside the caret, the placeholder keeps its whole area and its own
    // alignment.
    if (beside.Size().x <= 0) return {area, style.align};
    return {beside, before ? Align::End : Align::Start};
}

const TextLayout& Label::LaidOutIn(Vec2 room, Align align) {
    TextLayout::Request request{.text = text,
                                .richText = richText,
                                .size = style.size,
                                .wrap = style.wrap,
                                .room = room - Vec2(2 * style.outline, 0),
                                .alignment = {Share(align), Share(style.verticalAlign)}};
    // The returned reference holds until a call with a different request replaces the cache, so a
    // caller must not keep it across such a call.
    if (!cache || cache->request != request) cache = std::make_unique<Cache>(Cache{std::move(request)});
    return cache->layout;
}

std::size_t Label::CaretAt(Vec2 pixel) {
    const Rect area = Owner().LocalRect();
    const float x = Owner().ToLocal(Vec3(pixel, 0)).x - Origin(area, style).x;
    // Counts the characters whose centre the pointer has passed: with centres at 5, 15 and 25, an
    // x of 17 gives 2. For those that read from right to left, passed means that the pointer is to
    // the left of the centre.
    return std::ranges::count_if(LaidOutIn(area.Size()).Glyphs(), [x](const PlacedGlyph& glyph) {
        const float centre = glyph.pen.x + glyph.Advance() / 2;
        return glyph.ReadsRightToLeft() ? centre > x : centre < x;
    });
}

}  // namespace gabblo
