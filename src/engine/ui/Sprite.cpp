/*
 * Builds sprites as shared, immutable records that hold a drawing function, which runs once a mesh
 * and a rectangle are passed to it. The functions capture their style, texture or text by value,
 * so a sprite can outlive its maker's arguments. A box is painted back to front: shadow, lip,
 * face, gloss and last the outline, which covers the seam.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace gabblo::Sprites {
namespace {

void DrawShadow(UiMesh& mesh, Rect area, float radius, const BoxStyle& style) {
    const Rect cast = area.Moved({0, -style.shadow * 0.4f});
    // A solid fill will cover the middle of the shadow, so its soft edge is enough; through a
    // see-through one the gap would show.
    const bool isHidden = style.fill.top.a >= 1 && style.fill.bottom.a >= 1;
    isHidden ? mesh.Halo(cast, radius, style.shadowColor, style.shadow * 2)
             : mesh.RoundedRect(cast, radius, style.shadowColor, style.shadow * 2);
}

void DrawGloss(UiMesh& mesh, Rect face, float radius, float opacity) {
    const float margin = std::min(face.Height() * 0.07f, 8.0f);
    Rect shine = face.Inset(margin);
    shine.min.y = shine.max.y - std::min(face.Height() * 0.42f, 90.0f);
    const Paint paint{Color{}.WithAlpha(opacity), Color{}.WithAlpha(opacity * 0.15f)};
    // Past 45% of the width the face is nearly a circle, as with radius 50 at width 100, and takes
    // an ellipse instead of a bar.
    if (radius > face.Width() * 0.45f) {
        return mesh.Ellipse(Rect::Centred(shine.Centre(), {face.Width() * 0.64f, shine.Height()}), paint);
    }

    // Where the highlight's corners are tighter than the box's, it draws in to stay inside them.
    const float shineRadius = std::min(radius - margin, shine.Height() / 2);
    const float indent = (radius - margin - shineRadius) * 0.8f;
    shine.min.x += indent;
    shine.max.x -= indent;
    mesh.RoundedRect(shine, shineRadius, paint);
}

void DrawBox(UiMesh& mesh, Rect area, const BoxStyle& style) {
    const float radius = std::min({style.radius, area.Width() / 2, area.Height() / 2});
    if (style.shadow > 0) DrawShadow(mesh, area, radius, style);

    // The body reaches a little under the outline, so that nothing shows through the seam.
    const float inset = std::max(style.outline - 1 / mesh.PixelScale(), style.outline / 2);
    const float innerRadius = std::max(radius - inset, 0.0f);
    Rect face = area.Inset(inset);
    if (style.depth > 0) {
        Rect lip = face;
        // Tall enough that its upper corners hide behind the straight sides of the face: with
        // depth 8 and radius 20 the lip is 50 high and straight up to 30, while the face's lower
        // corners end at 28.
        lip.max.y = std::min(face.max.y, face.min.y + style.depth + 2 * innerRadius + 2);
        mesh.RoundedRect(lip, innerRadius, style.depthColor);
        face.min.y += style.depth;
    }
    mesh.RoundedRect(face, innerRadius, style.fill);
    if (style.gloss > 0) DrawGloss(mesh, face, innerRadius, style.gloss);
    mesh.RoundedFrame(area, radius, style.outline, style.outlineColor);
}

void DrawEmoji(UiMesh& mesh, Rect area, const std::string& emoji) {
    if (!mesh.Shows(area)) return;

    const AtlasPiece& piece = mesh.Atlas().Emoji(emoji, area.Height() * mesh.PixelScale());
    if (piece.page) mesh.Piece(piece.Placed(area.Centre(), area.Height()), piece, {});
}

Sprite Make(SpriteData data) {
    return std::make_shared<const SpriteData>(std::move(data));
}

}  // namespace

Sprite Box(const BoxStyle& style) {
    return Make({.draw = [style](UiMesh& mesh, Rect area) { DrawBox(mesh, area, style); }, .boxRadius = style.radius});
}

Sprite Emoji(const std::string& emoji) {
    static std::map<std::string, Sprite> made;
    // One lookup serves both cases: a new emoji gets a null entry, which is filled below and kept
    // for the life of the program.
    Sprite& sprite = made[emoji];
    if (!sprite) {
        sprite =
            Make({.draw = [emoji](UiMesh& mesh, Rect area) { DrawEmoji(mesh, area, emoji); }, .keepsAspect = true});
    }
    return sprite;
}

Sprite FromTexture(std::shared_ptr<Texture> texture, float cornerRadius) {
    return Make(
        {.draw = [texture, cornerRadius](UiMesh& mesh, Rect area) { mesh.Textured(area, texture, cornerRadius); },
         .nativeSize = texture->Size()});
}

Sprite Drawn(std::function<void(UiMesh&, Rect)> draw) {
    return Make({.draw = std::move(draw)});
}

}  // namespace gabblo::Sprites
