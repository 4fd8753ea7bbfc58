/*
 * Makes a sprite that photographs a small scene into a texture the first time a size is needed and
 * reuses that texture afterwards. The textures live inside the draw function, keyed by their size
 * in pixels, and the scene exists just long enough for one picture.
 */
#include "engine/world/Portrait.h"

#include <bit>
#include <map>

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldPass.h"

namespace gabblo {
namespace {

constexpr float leastPixels = 64;
constexpr float mostPixels = 512;

void Photograph(const Template& studio, Texture& texture) {
    Object& set = World::PersistentRoot().Instantiate(studio, "Portrait");
    Camera& camera = *set.GetInChildren<Camera>();
    camera.subject = set;
    WorldPass::Get().Draw(camera, texture.AsTarget());
    set.SetActive(false);
    set.Destroy();
}

}  // namespace

Sprite Portrait(Template studio) {
    // A texture that shrinks to less than half its size turns ragged, so there is one for each power of two.
    auto draw = [studio = std::move(studio), taken = std::map<int, std::shared_ptr<Texture>>()](UiMesh& mesh,
                                                                                                Rect area) mutable {
        const float shown = std::clamp(area.Width() * mesh.PixelScale(), leastPixels, mostPixels);
        // Both limits are powers of two, so rounding up stays within them: 100 pixels give 128,
        // and 600 are first cut to 512.
        const int pixels = static_cast<int>(std::bit_ceil(static_cast<unsigned>(shown)));
        std::shared_ptr<Texture>& texture = taken[pixels];
        if (!texture) texture = std::make_shared<Texture>(Pixels(pixels));
        // Asked apart from whether the texture exists, so one that has lost its picture is
        // photographed again.
        if (!texture->IsDrawn()) Photograph(studio, *texture);
        mesh.Textured(area, texture, area.Width() / 2);
    };
    return std::make_shared<SpriteData>(SpriteData{.draw = std::move(draw), .keepsAspect = true});
}

}  // namespace gabblo
