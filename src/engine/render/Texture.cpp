/*
 * Holds back size changes and written patches until the next bind, which makes the storage if it
 * is missing and then uploads the patches.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace gabblo {

void Texture::Resize(Pixels newSize) {
    if (std::exchange(size, newSize) == newSize) return;
    // Patches still waiting were placed for the old size and might not fit the new one.
    patches.clear();
    framebuffer.Reset();
    name.Reset();
}

void Texture::Bind() {
    // Asked before Get, which creates the object and would make the answer true.
    const bool isNew = !name.IsLive();
    glBindTexture(GL_TEXTURE_2D, name.Get());
    if (isNew) {
        const std::vector<std::uint32_t> blank(static_cast<std::size_t>(size.x) * size.y);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
        // The default filter expects mipmaps; with only level 0 the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    for (const auto& [at, patch] : std::exchange(patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, patch.size.x, patch.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.texels.data());
    }
}

gl::Target Texture::AsTarget() {
    if (!framebuffer.IsLive()) {
        Bind();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name.Get(), 0);
    }
    return {framebuffer.Get(), size};
}

}  // namespace gabblo
