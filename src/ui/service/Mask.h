#pragma once

#include "core/events/Server.h"
#include "engine/ui/Image.h"

namespace gabblo {

/// Makes the image on its object clear, or gives it its colour back, on `OnOpacityMaskChanged`.
class Mask : public Component {
protected:
    void OnCreate() override {
        img = Owner().Get<Image>();
        if (img) defaultColor = img->color;
    }

    void OnEnable() override {
        changes = Server::Get<OnOpacityMaskChanged>().AddListener([this](bool shown) {
            if (img) img->color = shown ? defaultColor : defaultColor.WithAlpha(0);
        });
    }

    void OnDisable() override { changes.Reset(); }

private:
    Handle<Image> img;
    Color defaultColor;
    Subscription changes;
};

}  // namespace gabblo
