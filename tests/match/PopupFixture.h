#pragma once

#include <gmock/gmock.h>

#include "host/TestHost.h"
#include "scenes/Content.h"
#include "scenes/theme/Kit.h"
#include "support/Trace.h"

namespace gabblo {

/// A scene with nothing but a popup manager, and the game's own templates.
struct PopupFixture : testing::Test {
    PopupFixture() {
        RegisterContent();
        host.Spawn([](Object& scene) { Kit::PopupLayer(Kit::ScreenCanvas(scene, "Canvas")); });
    }

    template <class T>
    Handle<T> Obtain() {
        Handle<T> obtained;
        ManagerPopup::ShowPopup<T>([&](T* popup) { obtained = popup; });
        host.Step(2);
        return obtained;
    }

    Trace trace;
    TestHost host;
};

}  // namespace gabblo
