/*
 * Draws a sprite or a plain rectangle, filled from the left by narrowing a box or clipping any
 * other shape.
 */
#include "engine/ui/Image.h"

namespace gabblo {

void Image::SetNativeSize() {
    if (!sprite) return;

    RectTransform& rect = Owner().rect;
    // With the anchors together, the size delta is the size itself.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->nativeSize;
}

void Image::Draw(UiMesh& mesh, Rect area) {
    // Written so that NaN draws nothing either.
    if (!(fillAmount > 0)) return;

    if (sprite && sprite->keepsAspect) {
        const Vec2 fit = area.Size() / sprite->nativeSize;
        area = Rect::Centred(area.Centre(), sprite->nativeSize * std::min(fit.x, fit.y));
    }
    Rect filled = area;
    filled.max.x = Lerp(area.min.x, area.max.x, fillAmount);

    if (!sprite) return mesh.Quad(filled, {});
    if (fillAmount >= 1) return sprite->draw(mesh, area);
    if (sprite->boxRadius) {
        // Narrower than its corners, it also grows lower, so as to stay inside the full box.
        const float squeeze = std::max(std::min(*sprite->boxRadius, area.Height() / 2) - filled.Width() / 2, 0.0f);
        // With a radius of 10 and a filled width of 8, 10 - 4 = 6 units go from the top and the
        // bottom.
        filled.min.y += squeeze;
        filled.max.y -= squeeze;
        return sprite->draw(mesh, filled);
    }
    mesh.ClipTo(filled);
    sprite->draw(mesh, area);
}

}  // namespace gabblo
