#pragma once

#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace gabblo {

/// A picture on the graphics card: premultiplied RGBA, bottom row first, transparent at first. Only `Bind` and
/// `AsTarget` need a context. The contents go when the context does.
class Texture {
public:
    explicit Texture(Pixels size) : size(size) {}

    Pixels Size() const { return size; }

    /// Drops the contents when the size changes.
    void Resize(Pixels newSize);

    /// Whether it has been a target at this size and in this context.
    bool IsDrawn() const { return framebuffer.IsLive(); }

    /// Takes effect at the next use.
    void Write(Pixels at, Bitmap patch) { patches.emplace_back(at, std::move(patch)); }

    /// For sampling, on the active unit.
    void Bind();

    /// For drawing into. May change which framebuffer and texture are bound.
    gl::Target AsTarget();

    /// Says that every texel is opaque, which lets it be drawn without blending.
    bool opaque = false;

private:
    Pixels size;
    std::vector<std::pair<Pixels, Bitmap>> patches;
    gl::Name name{gl::Name::Kind::Texture};
    gl::Name framebuffer{gl::Name::Kind::Framebuffer};
};

}  // namespace gabblo
