#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace gabblo::Tandrex::Framework::Helper {

/// A new texture of the same size, with none of the pixels.
inline std::shared_ptr<Texture> ToTexture2D(const Texture& texture) {
    return std::make_shared<Texture>(texture.Size());
}

/// A new texture with a copy of the pixels. Needs a graphics context, and leaves the copy bound.
inline std::shared_ptr<Texture> GetTextureReadable(Texture& texture) {
    std::shared_ptr<Texture> copy = ToTexture2D(texture);
    texture.Bind();  // brings in what was written since its last use
    texture.AsTarget().CopyTo(copy->AsTarget());
    return copy;
}

}  // namespace gabblo::Tandrex::Framework::Helper
