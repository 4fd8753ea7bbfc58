/*
 * Makes an offscreen window and a renderer at the first request and keeps them for later pictures.
 * The window is declared first, so it outlives the renderer.
 */
#include "desktop/GlWindow.h"
#include "engine/render/Renderer.h"
#include "host/TestHost.h"

namespace gabblo {

struct TestHost::Graphics {
    GlWindow window{GlWindow::Kind::Offscreen};
    Renderer renderer;
};

Renderer& TestHost::GetRenderer() {
    if (!graphics) graphics = std::make_shared<Graphics>();
    return graphics->renderer;
}

Bitmap TestHost::Capture() {
    return GetRenderer().Capture(display.size);
}

void TestHost::SavePng(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

}  // namespace gabblo
